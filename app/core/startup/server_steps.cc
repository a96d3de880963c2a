#include "core/startup/server_steps.h"

#include <memory>

#include "core/rest/api_client.h"
#include "core/server/server_choice.h"
#include "core/server/site_info_loader.h"

namespace core {

void plugServerSteps(AppSeams& seams) {
  // Made when the choice at start runs, with the run's configuration and preferences; the
  // configuration's operations keep it.
  auto slot = std::make_shared<std::shared_ptr<ServerChoice>>();
  seams.serverOperations = ServerChoice::operationsOf(slot);
  seams.chooseServerAtStart = [slot](AppRuntime& runtime, AppSeams::Done done) {
    *slot = ServerChoice::create(*runtime.serverConfig, *runtime.preferences, runtime.http);
    (*slot)->chooseServerAtStart([done = std::move(done)] { done({}); });
  };
  seams.loadCachedSiteInfo = [](AppRuntime& runtime, AppSeams::Done done) {
    loadCachedSiteInfo(*runtime.siteInfo, *runtime.preferences);
    done({});
  };
  seams.loadSiteInfoAtStart = [](AppRuntime& runtime) {
    loadSiteInfoAtStart(ApiClient(runtime.http), *runtime.siteInfo, *runtime.preferences,
                        *runtime.locale);
  };
  seams.fetchCompanyBrand = [](AppRuntime& runtime, const std::string& token, auto done) {
    // CompanyContext drops an answer that comes too late.
    ApiClient(runtime.http).get("/company/brand", token, {}, std::move(done)).detach();
  };
}

}  // namespace core
