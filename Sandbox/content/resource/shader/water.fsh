// Two nets of light that drift across each other, bent by slow ripples. It fades out towards the mesh's edge.
precision highp float;
uniform sampler2D u_texture0; // ripples
uniform sampler2D u_texture1; // the net of light
uniform float _time;
uniform float _ColorStrength;
uniform float _Distortion;
uniform float _Height;
uniform vec4 _TintColor;
uniform vec4 _CausticDirection;
uniform vec4 _DistortionDirection;
uniform vec4 _CausticTex1_ST;
uniform vec4 _CausticMask_ST;
varying highp vec2 v_texCoord;

void main()
{
    vec2 rippleAt = (v_texCoord * _CausticMask_ST.xy + _CausticMask_ST.zw + _DistortionDirection.xy * _time) * 0.125;
    vec2 ripple = texture2D(u_texture0, rippleAt).rg;

    vec2 at = v_texCoord * _CausticTex1_ST.xy + _CausticTex1_ST.zw + (ripple - 0.5) * _Distortion * 0.02;
    float first = texture2D(u_texture1, at + _CausticDirection.xy * _time).r;
    float second = texture2D(u_texture1, at * 0.7 + 0.4 + _CausticDirection.zw * _time).r;
    float light = 0.3 * first * ripple.r + 0.2 * second * ripple.g + 0.04 * _Height * first * second;

    vec2 shore = smoothstep(0.0, 0.06, min(v_texCoord, 1.0 - v_texCoord));
    gl_FragColor = vec4(_TintColor.rgb, _TintColor.a * _ColorStrength * light * shore.x * shore.y);
}
