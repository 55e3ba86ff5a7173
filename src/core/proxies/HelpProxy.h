#pragma once

#include "core/model/HelpModel.h"
#include "core/proxies/VTProxy.h"

namespace vt {

/// The general how-to-play pages.
class HelpProxy : public VTProxy {
public:
    static constexpr std::string_view PROXY_NAME = "HelpProxy";

    /// Throws DataError unless it is given a list of pages.
    explicit HelpProxy(const Json& pages);

    const std::vector<VTHelpPage>& getPages() const { return _model->pages; }

private:
    std::shared_ptr<HelpModel> _model = make<HelpModel>();
};

} // namespace vt
