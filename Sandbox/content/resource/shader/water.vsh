uniform mat4 u_projection;
uniform mat4 u_modelView;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying highp vec2 v_texCoord;

void main()
{
    gl_Position = u_projection * u_modelView * a_position;
    v_texCoord = a_texCoord;
}
