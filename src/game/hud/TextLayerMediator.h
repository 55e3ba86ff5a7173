#pragma once

#include "game/VTGameBaseMediator.h"
#include "game/hud/TextLayer.h"

namespace vt {

/// Answers each request for a native text field with the notification that the request names.
class TextLayerMediator : public VTGameBaseMediator {
public:
    static constexpr std::string_view MEDIATOR_NAME = "TextLayerMediator";

    explicit TextLayerMediator(TextLayer& layer)
        : VTGameBaseMediator(MEDIATOR_NAME, &layer)
    {
        on(GameNotifications::ADD_TEXT_FIELD,
           [&layer](const TextFieldParams& params) { sendNotification(params.responseName, layer.addNew(params)); });
    }
};

} // namespace vt
