/*
 * Shows the chosen texture by copying it into the base image; an empty list leaves that image
 * empty.
 */
#include "platform/scene/FrameSequence.h"

namespace vt {

FrameSequence::FrameSequence(std::vector<Texture> frames)
    : _frames(std::move(frames))
{
    setCurrentFrame(0);
}

void FrameSequence::setCurrentFrame(int frame)
{
    if (frame < 0 || frame >= numFrames())
        return;
    _currentFrame = frame;
    setTexture(_frames[frame]);
}

} // namespace vt
