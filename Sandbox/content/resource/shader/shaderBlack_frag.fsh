// Draws a picture in grey.
precision mediump float;
uniform sampler2D u_texture0;
varying lowp vec4 v_fragmentColor;
varying highp vec2 v_texCoord;

void main()
{
    vec4 color = v_fragmentColor * texture2D(u_texture0, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
