#pragma once

#include "platform/data/Xml.h"
#include "platform/mvc/Proxy.h"

namespace vt {

/// The display texts by group and item id. Texts come back raw: whoever shows one fills in its placeholders.
class CopyProxy : public Proxy {
public:
    static constexpr std::string_view PROXY_NAME = "CopyProxy";

    /// Takes the root element of the copy file.
    explicit CopyProxy(Xml groups);

    /// Empty when the group or the item is missing. Of repeated ids the first wins.
    std::string getCopy(std::string_view group, std::string_view id) const;

private:
    Xml _groups;
};

} // namespace vt
