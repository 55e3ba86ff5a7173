#pragma once

#include "core/proxies/ProxyAccess.h"
#include "platform/mvc/Proxy.h"

namespace vt {

/// The base of the product's proxies.
class VTProxy : public Proxy, protected ProxyAccess {
public:
    using Proxy::Proxy;
};

} // namespace vt
