// Overlays a picture on what the framebuffer holds. It is drawn with blending off.
#ifdef GL_EXT_shader_framebuffer_fetch
#extension GL_EXT_shader_framebuffer_fetch : require
#define BELOW gl_LastFragData[0]
#else
#extension GL_ARM_shader_framebuffer_fetch : require
#define BELOW gl_LastFragColorARM
#endif

precision mediump float;
uniform sampler2D u_texture0;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    vec4 picture = v_fragmentColor * texture2D(u_texture0, v_texCoord);
    vec3 above = picture.rgb / max(picture.a, 0.001);
    vec3 below = BELOW.rgb;
    vec3 overlay = mix(2.0 * below * above, 1.0 - 2.0 * (1.0 - below) * (1.0 - above), step(0.5, below));
    gl_FragColor = vec4(mix(below, overlay, picture.a), 1.0);
}
