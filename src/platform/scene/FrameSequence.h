#pragma once

#include "platform/scene/Image.h"

namespace vt {

/// An image that shows one of a row of textures, the first to begin with. Its owner steps it.
class FrameSequence : public Image {
public:
    explicit FrameSequence(std::vector<Texture> frames);

    int numFrames() const { return static_cast<int>(_frames.size()); }
    int currentFrame() const { return _currentFrame; }

    /// A frame that does not exist is ignored.
    void setCurrentFrame(int frame);

private:
    std::vector<Texture> _frames;
    int _currentFrame = 0;
};

} // namespace vt
