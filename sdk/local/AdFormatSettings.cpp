/*
 * Reads the settings of one ad format from the keys under `path`, which comes without a trailing
 * dot.
 */
#include "sdk/local/AdFormatSettings.h"

namespace sdk {

AdFormatSettings AdFormatSettings::Read(const ServiceConfig& config, const std::string& path) {
  AdFormatSettings s;
  s.LoadSeconds = config.Number(path + ".loadSeconds");
  s.FailLoads = config.WholeNumber(path + ".failLoads");
  s.FailMessage = config.Text(path + ".failMessage");
  s.FailDisplay = config.Bool(path + ".failDisplay");
  s.ShowSeconds = config.Number(path + ".showSeconds");
  s.Revenue = config.Number(path + ".revenue");
  s.Network = config.Text(path + ".network");
  // These keys belong to single formats, so each is looked up first; without them RewardAtSeconds
  // stays unset and Images empty.
  if (config.Has(path + ".rewardAtSeconds")) s.RewardAtSeconds = config.Number(path + ".rewardAtSeconds");
  if (config.Has(path + ".images")) s.Images = config.Sizes(path + ".images");
  return s;
}

}  // namespace sdk
