// Draws in grey a picture whose alpha is in a second texture.
precision mediump float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    vec4 color = v_fragmentColor * vec4(texture2D(u_texture0, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
