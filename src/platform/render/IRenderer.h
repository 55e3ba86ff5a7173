#pragma once

#include "platform/render/DrawList.h"

namespace vt {

struct RenderStatistics {
    /// In the last frame.
    int drawCalls = 0;
    int uploads = 0;
    /// Held now.
    std::size_t textureBytes = 0;
};

/// Turns draw lists into pixels.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Draws a frame into the viewport, and black all round it. The viewport is centred in the window.
    virtual void drawFrame(const DrawList& list, const Rect& viewport) = 0;

    /// The viewport of the frame just drawn; ask before it is presented.
    virtual BitmapPtr readFrame() = 0;

    /// Draws on transparent pixels, away from the window. Rows from the top.
    virtual std::vector<Pixel> drawOffscreen(const DrawList& list) = 0;

    /// Uploads the bitmap now, so that the frame which first draws it need not.
    virtual void upload(const BitmapPtr& bitmap) = 0;

    virtual RenderStatistics statistics() const = 0;

    /// What the graphics driver calls itself.
    virtual std::string driverDescription() const = 0;
};

} // namespace vt
