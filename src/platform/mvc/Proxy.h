#pragma once

#include "platform/mvc/Notifier.h"

namespace vt {

/// State that the facade keeps under a name. Subclasses declare that name as `PROXY_NAME`.
class Proxy : public Notifier {
public:
    explicit Proxy(std::string_view name)
        : _proxyName(name)
    {
    }

    const std::string& proxyName() const { return _proxyName; }

private:
    std::string _proxyName;
};

} // namespace vt
