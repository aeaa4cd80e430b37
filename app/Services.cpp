/*
 * Passes the content folder's defaults first and options.ServicesPath second, so the second can
 * override the first.
 */
#include "app/Services.h"

namespace app {

std::string ServicesDefaultsPath(const Options& options) { return ContentDir(options) + "/config/services.json"; }

sdk::ServiceConfig::LoadResult LoadServices(const Options& options) {
  return sdk::ServiceConfig::LoadFiles(ServicesDefaultsPath(options), options.ServicesPath);
}

}  // namespace app
