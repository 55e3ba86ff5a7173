/*
 * Passes OpenGL state changes on only when they differ from what was last set here. Each value
 * sits in an optional, and an empty one equals no value, so the first call for it reaches the
 * driver. The record holds only while nothing else changes the same state.
 */
#include "platform/render/GlState.h"

#include <GLES3/gl3.h>

namespace vt {

namespace {

/// Sets the value unless it is already so.
template <class Value, class Set>
void change(std::optional<Value>& current, const Value& wanted, Set set)
{
    if (current == wanted)
        return;
    current = wanted;
    set();
}

} // namespace

void GlState::useProgram(unsigned name)
{
    change(_program, name, [name] { glUseProgram(name); });
}

void GlState::bindTexture(int unit, unsigned name)
{
    if (_textures.at(unit) == name)
        return;
    // glBindTexture acts on the active unit. The early return above skips this, so the active unit
    // may be another one afterwards.
    activateUnit(unit);
    _textures.at(unit) = name;
    glBindTexture(GL_TEXTURE_2D, name);
}

void GlState::bindTexture(unsigned name)
{
    bindTexture(_activeUnit, name);
}

void GlState::activateUnit(int unit)
{
    if (_isActiveUnitKnown && _activeUnit == unit)
        return;
    _activeUnit = unit;
    _isActiveUnitKnown = true;
    glActiveTexture(GL_TEXTURE0 + unit);
}

void GlState::bindVertexArray(unsigned name)
{
    change(_vertexArray, name, [name] { glBindVertexArray(name); });
}

void GlState::bindArrayBuffer(unsigned name)
{
    change(_arrayBuffer, name, [name] { glBindBuffer(GL_ARRAY_BUFFER, name); });
}

void GlState::setBlending(bool isOn)
{
    // Set once, before blending is first turned on. Premultiplied half red (0.5, 0, 0, 0.5) over
    // white gives (1, 0.5, 0.5).
    if (isOn && !_hasBlendFunction) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        _hasBlendFunction = true;
    }
    change(_isBlending, isOn, [isOn] { isOn ? glEnable(GL_BLEND) : glDisable(GL_BLEND); });
}

void GlState::setScissor(const std::optional<GlBox>& box)
{
    const bool isOn = box.has_value();
    change(_isScissoring, isOn, [isOn] { isOn ? glEnable(GL_SCISSOR_TEST) : glDisable(GL_SCISSOR_TEST); });
    // Without a box the last one stays on record, as OpenGL keeps it too while the test is off.
    if (box)
        change(_scissor, *box, [&box] { glScissor(box->left, box->bottom, box->width, box->height); });
}

void GlState::setViewport(const GlBox& box)
{
    change(_viewport, box, [&box] { glViewport(box.left, box.bottom, box.width, box.height); });
}

void GlState::setClearAlpha(float alpha)
{
    change(_clearAlpha, alpha, [alpha] { glClearColor(0, 0, 0, alpha); });
}

void GlState::forgetTexture(unsigned name)
{
    // One texture may be bound to several units. An entry left behind would make bindTexture skip
    // a new texture that got the same name.
    for (auto& texture : _textures) {
        if (texture == name)
            texture.reset();
    }
}

} // namespace vt
