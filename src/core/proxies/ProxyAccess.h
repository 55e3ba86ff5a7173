#pragma once

namespace vt {

class ApplicationProxy;
class FacebookProxy;
class HelpProxy;
class LeaderboardProxy;
class SpritesheetProxy;
class StagesProxy;

/// Gives the product's mediators, commands and proxies the application's proxies by type. The help, stages and
/// sprite-sheet proxies are none until start-up has loaded their files.
class ProxyAccess {
public:
    static ApplicationProxy* getApplicationProxy();
    static FacebookProxy* getFacebookProxy();
    static HelpProxy* getHelpProxy();
    static LeaderboardProxy* getLeaderboardProxy();
    static SpritesheetProxy* getSpritesheetProxy();
    static StagesProxy* getStagesProxy();
};

} // namespace vt
