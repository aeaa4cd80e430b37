#pragma once
// The platform services' configuration for a run: content/config/services.json
// with the --services file merged over it.
#include <string>

#include "app/Options.h"
#include "sdk/ServiceConfig.h"

namespace app {

// The defaults file of a content folder.
std::string ServicesDefaultsPath(const Options& options);
// Loads and checks the configuration; the error names the file and the key.
sdk::ServiceConfig::LoadResult LoadServices(const Options& options);

}  // namespace app
