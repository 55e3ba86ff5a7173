#pragma once

#include "kelp/mvc/commands/LoadAssetCommand.h"
#include "platform/data/Xml.h"

namespace vt {

/// Loads one entry of the asset index. Its sequence waits for a required asset, and goes straight on past any other.
class LoadAsset : public LoadAssetCommand {
public:
    explicit LoadAsset(Xml asset);

    void execute(const Notification& notification) override;

protected:
    void sendAssetComplete(bool notifiesOwner) override;
    void sendAssetFailed(bool notifiesOwner) override;

private:
    bool isRequired() const { return _asset.attribute("required") == "yes"; }
    std::string description() const;

    Xml _asset;
};

} // namespace vt
