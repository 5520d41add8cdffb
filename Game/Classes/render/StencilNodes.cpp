/*
 * Switches the stencil test on and off through custom draws.
 */
#include "render/StencilNodes.h"

#include "Engine/render/Renderer.h"

#include <GLES2/gl2.h>

void StenciExclusiveNode::draw(engine::Renderer& renderer, const engine::Mat4&)
{
    renderer.drawCustom([] {
        glEnable(GL_STENCIL_TEST);
        // A pixel at 0 passes, as 1 > 0, and becomes 1; a second draw there fails.
        glStencilFunc(GL_GREATER, 1, ~0U);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    });
}

void StenciCloseNode::draw(engine::Renderer& renderer, const engine::Mat4&)
{
    renderer.drawCustom([] { glDisable(GL_STENCIL_TEST); });
}
