#pragma once

#include "core/proxies/ProxyAccess.h"
#include "kelp/mvc/commands/SequencableCommand.h"

namespace vt {

class AssetsProxy;
class CopyProxy;
class SoundProxy;

/// The base of the product's single commands. A sequence that halts counts one as stopped.
class VTCommand : public SequencableCommand, protected ProxyAccess {
public:
    bool cancel() override { return true; }

protected:
    static AssetsProxy* getAssetsProxy();
    static CopyProxy* getCopyProxy();
    static SoundProxy* getSoundProxy();

    /// Adds a step at the end of the sequence that runs this one, if there is one.
    void appendToOwner(const std::shared_ptr<SequencableCommand>& step) const;
};

} // namespace vt
