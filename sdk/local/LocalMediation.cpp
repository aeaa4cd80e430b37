/*
 * Plays the part of an ad network: loads finish after a configured delay, fail when the settings
 * say so, and the resulting ads are drawn by the AdScreen. A full-screen format has one slot that
 * goes from loading to ready and is used up by a show. The banner and the MREC have a slot each,
 * whose created, loaded and visible flags are combined in UpdateView, the one place that draws
 * them. Callbacks to the game run from the queue, not inside the call that caused them.
 */
#include "sdk/local/LocalMediation.h"

#include "engine/render/Screen.h"

namespace sdk {

LocalMediation::LocalMediation(const ServiceConfig& config, CallbackQueue& queue, AdScreen& screen)
    : queue(queue),
      screen(screen),
      initSeconds(config.Number("mediation.initSeconds")),
      density(static_cast<float>(config.Number("mediation.density"))),
      tablet(config.Bool("mediation.tablet")) {
  configuration.HasUserConsent = config.Bool("mediation.consent");
  configuration.IsGdprRegion = config.Bool("mediation.gdpr");
  configuration.CountryCode = config.Text("mediation.country");
  // The order must match the values of FullScreenFormat, since Slot() uses the format as an index
  // into the same array.
  const char* paths[] = {"mediation.interstitial", "mediation.rewarded", "mediation.appOpen"};
  for (size_t i = 0; i < fullScreen.size(); ++i) {
    fullScreen[i].Settings = AdFormatSettings::Read(config, paths[i]);
    fullScreen[i].Failures = LoadFailures(fullScreen[i].Settings.FailLoads);
  }
  views[Banner].Settings = AdFormatSettings::Read(config, "mediation.banner");
  views[Mrec].Settings = AdFormatSettings::Read(config, "mediation.mrec");
  for (ViewSlot& view : views) view.Failures = LoadFailures(view.Settings.FailLoads);
  views[Mrec].WidthPoints = 300;
}

const char* LocalMediation::FormatName(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return "interstitial";
    case FullScreenFormat::Rewarded: return "rewarded";
    case FullScreenFormat::AppOpen: return "appopen";
  }
  // Reached only by a value outside the enumerators.
  return "interstitial";
}

const char* LocalMediation::AdFormat(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return "INTER";
    case FullScreenFormat::Rewarded: return "REWARDED";
    case FullScreenFormat::AppOpen: return "APPOPEN";
  }
  return "INTER";
}

AdInfo LocalMediation::Info(const AdFormatSettings& settings, const std::string& adUnit, const char* adFormat,
                            const std::string& placement) const {
  return {settings.Network, adUnit, adFormat, placement, settings.Revenue};
}

// Logs "init" at the call and again, with the configuration, when the delay is over. A repeated
// call is logged but otherwise ignored, and its callback is dropped.
void LocalMediation::Initialize(std::function<void(const SdkConfiguration&)> onInitialized) {
  Record("init");
  if (initializing || initialized) return;
  initializing = true;
  queue.PostAfter(
      initSeconds,
      [this, onInitialized = std::move(onInitialized)] {
        // Set before the callback, so that IsInitialized() is already true inside it.
        initialized = true;
        Record("init", {{"consent", configuration.HasUserConsent},
                        {"gdpr", configuration.IsGdprRegion},
                        {"country", configuration.CountryCode}});
        if (onInitialized) onInitialized(configuration);
      },
      alive);
}

// Queued events look the callbacks up when they run, so a replacement also receives events that
// are still waiting.
void LocalMediation::SetCallbacks(FullScreenFormat format, FullScreenCallbacks callbacks) {
  Slot(format).Callbacks = std::move(callbacks);
}

void LocalMediation::Load(FullScreenFormat format, const std::string& adUnit) {
  const std::string name = FormatName(format);
  Record(name + ".load", {{"adUnit", adUnit}});
  FullScreenSlot& slot = Slot(format);
  // The ignored call gets no callback, even when it names another ad unit; the slot keeps the unit
  // of the first load.
  if (slot.Loading || slot.Ready) return;  // one ad per format at a time
  slot.Loading = true;
  slot.AdUnit = adUnit;
  queue.PostAfter(
      slot.Settings.LoadSeconds,
      [this, format, name, adUnit] {
        FullScreenSlot& s = Slot(format);
        // Cleared before any callback, so a LoadFailed handler can call Load again at once without
        // being turned away by the check above.
        s.Loading = false;
        // Asked once per finished load, so ignored calls to Load use up none of the configured
        // failures.
        if (s.Failures.NextFails()) {
          Record(name + ".loadfailed", {{"adUnit", adUnit}, {"error", s.Settings.FailMessage}});
          if (s.Callbacks.LoadFailed) s.Callbacks.LoadFailed(adUnit, s.Settings.FailMessage);
          return;
        }
        // Set before the Loaded callback, so the handler can show the ad straight away.
        s.Ready = true;
        Record(name + ".loaded", {{"adUnit", adUnit}, {"network", s.Settings.Network}});
        if (s.Callbacks.Loaded) s.Callbacks.Loaded(adUnit, Info(s.Settings, adUnit, AdFormat(format), ""));
      },
      alive);
}

// The unit must be the one that was loaded: with "a" ready, asking for "b" gives false.
bool LocalMediation::IsReady(FullScreenFormat format, const std::string& adUnit) const {
  const FullScreenSlot& slot = Slot(format);
  return slot.Ready && slot.AdUnit == adUnit;
}

// Either hands the ad to the AdScreen or posts DisplayFailed with the reason. The later events
// (reward, click, close) come back through the hooks stored in the FullScreenShow.
void LocalMediation::Show(FullScreenFormat format, const std::string& adUnit, const std::string& placement) {
  const std::string name = FormatName(format);
  Record(name + ".show", {{"placement", placement}});
  FullScreenSlot& slot = Slot(format);
  const AdInfo info = Info(slot.Settings, adUnit, AdFormat(format), placement);
  // Queues one event; the member pointer picks which callback of the slot it calls. Its captures
  // are values because copies of this lambda live on in the show's hooks after Show has returned.
  auto post = [this, format](FullScreenCallbacks::AdEvent FullScreenCallbacks::*event, const std::string& what,
                             const AdInfo& ad, const Json& params) {
    queue.Post(
        [this, format, event, what, ad, params] {
          Record(std::string(FormatName(format)) + "." + what, params);
          const FullScreenCallbacks& callbacks = Slot(format).Callbacks;
          if (callbacks.*event) (callbacks.*event)(ad.AdUnitIdentifier, ad);
        },
        alive);
  };
  // Captures by reference, as it is only called within Show; the lambda it queues takes its own
  // copies.
  auto failDisplay = [&](const std::string& error) {
    queue.Post(
        [this, format, info, error] {
          Record(std::string(FormatName(format)) + ".displayfailed", {{"placement", info.Placement}, {"error", error}});
          const FullScreenCallbacks& callbacks = Slot(format).Callbacks;
          if (callbacks.DisplayFailed) callbacks.DisplayFailed(info.AdUnitIdentifier, error, info);
        },
        alive);
  };
  if (!IsReady(format, adUnit)) return failDisplay("Ad not ready");
  // Cleared ahead of the remaining checks, so a display that fails from here on also uses up the
  // ad, and a new Load is needed.
  slot.Ready = false;  // an ad is shown once
  if (slot.Settings.FailDisplay) return failDisplay(slot.Settings.FailMessage);
  const Json withPlacement = {{"placement", placement}};
  FullScreenShow show;
  show.Network = "mediation";
  show.NetworkName = slot.Settings.Network;
  show.Format = name;
  show.Placement = placement;
  show.ShowSeconds = slot.Settings.ShowSeconds;
  // A rewarded ad without a configured time grants its reward at 0 seconds. Other formats leave
  // the field empty, which is how the AdScreen knows there is no reward to forfeit.
  if (format == FullScreenFormat::Rewarded) show.RewardAtSeconds = slot.Settings.RewardAtSeconds.value_or(0);
  show.Product = NextProduct();
  show.OnReward = [post, info, withPlacement] {
    post(&FullScreenCallbacks::RewardReceived, "reward", info, withPlacement);
  };
  show.OnClick = [post, info, withPlacement] { post(&FullScreenCallbacks::Clicked, "clicked", info, withPlacement); };
  show.OnClosed = [post, info, withPlacement] { post(&FullScreenCallbacks::Hidden, "hidden", info, withPlacement); };
  // Refused when a full-screen ad is already up, whichever network put it there.
  if (!screen.ShowFullScreen(std::move(show))) return failDisplay("Another ad is on screen");
  // Displayed is queued ahead of RevenuePaid, and neither is queued for a refused ad.
  post(&FullScreenCallbacks::Displayed, "displayed", info, withPlacement);
  post(&FullScreenCallbacks::RevenuePaid, "revenue", info,
       {{"placement", placement}, {"revenue", info.Revenue}, {"network", info.NetworkName}});
}

// Goes by what is drawn, not by what was asked for: a banner told to show while still loading
// reports "hidden".
std::string LocalMediation::ViewState(const ViewSlot& view) {
  if (!view.Created) return "none";
  return view.OnScreen ? "shown" : "hidden";
}

engine::Rect LocalMediation::ViewPixels(const ViewSlot& view, ViewKind kind) const {
  // The MREC is 300 by 250 points. At density 2, position (10, 20) gives the pixel rectangle 20,
  // 40, 600, 500.
  if (kind == Mrec) return {view.Position.X * density, view.Position.Y * density, 300 * density, 250 * density};
  // The banner is centred at the bottom of the safe area. With 320 by 50 points, density 2 and a
  // safe area of 1080 by 1920, it is 640 by 100 pixels at x = (1080 - 640) / 2 = 220 and y = 1920
  // - 100 = 1820.
  const float width = view.WidthPoints * density, height = BannerHeightPoints() * density;
  const float safeWidth = static_cast<float>(engine::Screen::SafeWidth());
  const float safeHeight = static_cast<float>(engine::Screen::SafeHeight());
  return {(safeWidth - width) * 0.5f, safeHeight - height, width, height};
}

void LocalMediation::LoadView(ViewKind kind) {
  ViewSlot& view = views[kind];
  // Numbers this load so that an older one can be told apart. After two quick creations the first
  // timer carries 1 while the slot holds 2, so it returns without a callback and without using up
  // a configured failure.
  const int generation = ++view.Generation;
  view.Loaded = false;
  const std::string name = kind == Banner ? "banner" : "mrec";
  queue.PostAfter(
      view.Settings.LoadSeconds,
      [this, kind, name, generation] {
        ViewSlot& v = views[kind];
        if (generation != v.Generation) return;  // re-created meanwhile
        // There is no retry: after a failure the view stays unloaded until it is created again.
        if (v.Failures.NextFails()) {
          Record(name + ".loadfailed", {{"adUnit", v.AdUnit}, {"error", v.Settings.FailMessage}});
          if (v.Callbacks.LoadFailed) v.Callbacks.LoadFailed(v.AdUnit, v.Settings.FailMessage);
          return;
        }
        v.Loaded = true;
        v.Product = NextProduct();
        Record(name + ".loaded", {{"adUnit", v.AdUnit}, {"network", v.Settings.Network}});
        if (v.Callbacks.Loaded)
          v.Callbacks.Loaded(v.AdUnit, Info(v.Settings, v.AdUnit, kind == Banner ? "BANNER" : "MREC", ""));
        // Draws a view that was told to show before its load finished. If the Loaded handler has
        // already shown it, this finds no change and queues nothing more.
        UpdateView(kind);
      },
      alive);
}

// Draws or takes away a view as its state says, with the callbacks of the change.
void LocalMediation::UpdateView(ViewKind kind) {
  ViewSlot& view = views[kind];
  // Needs all three flags, so show and load may finish in either order; whichever comes last puts
  // the view on screen.
  const bool onScreen = view.Created && view.Loaded && view.Visible;
  const std::string name = kind == Banner ? "banner" : "mrec";
  AdView drawn;
  drawn.Visible = onScreen;
  drawn.Pixels = ViewPixels(view, kind);
  drawn.NetworkName = view.Settings.Network;
  drawn.Product = view.Product;
  drawn.Background = view.Background;
  // Sent even when visibility is unchanged, so that a new width or colour reaches a banner already
  // on screen.
  kind == Banner ? screen.SetBanner(drawn) : screen.SetMrec(drawn);
  // Events belong to the change only: resizing a visible banner pays no second revenue, while
  // hiding and showing it again does.
  if (onScreen == view.OnScreen) return;
  view.OnScreen = onScreen;
  const AdInfo info = Info(view.Settings, view.AdUnit, kind == Banner ? "BANNER" : "MREC", "");
  // The new state is captured by value, so a show followed at once by a hide still reports both,
  // in that order.
  queue.Post(
      [this, kind, name, info, onScreen] {
        const ViewCallbacks& callbacks = views[kind].Callbacks;
        Record(name + (onScreen ? ".displayed" : ".hidden"));
        if (onScreen && callbacks.Expanded) callbacks.Expanded(info.AdUnitIdentifier, info);
        if (!onScreen && callbacks.Collapsed) callbacks.Collapsed(info.AdUnitIdentifier, info);
        if (!onScreen) return;
        Record(name + ".revenue", {{"revenue", info.Revenue}, {"network", info.NetworkName}});
        if (callbacks.RevenuePaid) callbacks.RevenuePaid(info.AdUnitIdentifier, info);
      },
      alive);
}

// Leaves Visible as it is, unlike CreateMRec: a banner told to show before its creation appears
// once loaded.
void LocalMediation::CreateBanner(const std::string& adUnit) {
  Record("banner.create", {{"adUnit", adUnit}});
  ViewSlot& view = views[Banner];
  view.Created = true;
  view.AdUnit = adUnit;
  LoadView(Banner);
}

// The ad unit is ignored here, as there is a single banner slot.
void LocalMediation::SetBannerWidth(const std::string&, float points) {
  views[Banner].WidthPoints = points;
  UpdateView(Banner);
}

// The local banner is never adaptive ("adaptive_banner"): its width is the one set.
void LocalMediation::SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) {}

void LocalMediation::SetBannerBackgroundColor(const std::string&, engine::Color color) {
  views[Banner].Background = color;
  UpdateView(Banner);
}

void LocalMediation::ShowBanner(const std::string& adUnit) {
  Record("banner.show", {{"adUnit", adUnit}});
  views[Banner].Visible = true;
  UpdateView(Banner);
}

// Keeps the loaded ad, so a later ShowBanner brings it back without another load.
void LocalMediation::HideBanner(const std::string& adUnit) {
  Record("banner.hide", {{"adUnit", adUnit}});
  views[Banner].Visible = false;
  UpdateView(Banner);
}

void LocalMediation::CreateMRec(const std::string& adUnit, float x, float y) {
  Record("mrec.create", {{"adUnit", adUnit}, {"x", x}, {"y", y}});
  ViewSlot& view = views[Mrec];
  view.Visible = false;  // a new view starts hidden
  // Takes the earlier view down while the slot still holds its ad unit, so the Collapsed callback
  // names the old unit and not the new one.
  UpdateView(Mrec);
  view.Created = true;
  view.AdUnit = adUnit;
  // Kept in points; ViewPixels applies the density at each update.
  view.Position = {x, y};
  LoadView(Mrec);
}

// Before the load is done this only notes the wish, and LoadView's closing update acts on it.
void LocalMediation::ShowMRec(const std::string& adUnit) {
  Record("mrec.show", {{"adUnit", adUnit}});
  views[Mrec].Visible = true;
  UpdateView(Mrec);
}

void LocalMediation::HideMRec(const std::string& adUnit) {
  Record("mrec.hide", {{"adUnit", adUnit}});
  views[Mrec].Visible = false;
  UpdateView(Mrec);
}

}  // namespace sdk
