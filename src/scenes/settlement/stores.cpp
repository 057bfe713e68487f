/*
 * Builds the bubbles, countdowns, collector buttons and floating messages that go with the huts,
 * and hands each part to the view or controller that will drive it. AddStore works on one
 * producing hut: it sets the view's store first, since AddPickUp hangs the throb on it, and
 * AddPickUp must run before the collector, which takes the button made there. The two message
 * functions each make a fixed number of messages at the start, all through AddMessage, and store
 * them for later use.
 */
#include "scenes/settlement/stores.h"

#include "engine/motion/animator.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/motion.h"
#include "scenes/settlement/hut_looks.h"
#include "scenes/settlement/signs.h"
#include "screens/widgets/influence_message.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/collector/auto_collector.h"
#include "settlement/economy/huts/producing_hut_control.h"
#include "settlement/economy/huts/producing_hut_view.h"
#include "settlement/economy/stock/resource_messages.h"

namespace yarl {
namespace {

using namespace kit;

/// From the hut's foot, in map units.
constexpr Vec2 kCollectorPlace{-160, -65};

constexpr Vec2 kBubbleCentre{0, 34};
constexpr float kBubbleHeight = 50;
// 34 + 50 / 2 = 59, the bubble's upper edge measured from its sign.
constexpr float kBubbleTop = kBubbleCentre.y + kBubbleHeight / 2;

struct Bubble {
  Object& back;
  Image& icon;
  Text& text;
};

Bubble AddBubble(Object& parent, std::string_view icon, float width) {
  Object& back = Panel(parent, "bubble", "ui/bubble", Sized({width, kBubbleHeight})).object();
  kit::Picture(back, "ui/bubble_tail", At(kBottom, {}));
  // The icon is centred 28 from the left and 34 wide, so it ends at 45, and the text starts at 46.
  // A wider icon needs a larger inset.
  return {back, kit::Picture(back, icon, At(kLeft, {28, 2}, {34, 34})),
          Label(back, "amount", theme::kLabel.Sized(24), Inside({46, 0, 10, 4}))};
}

/// A full store throbs. Only the bubble does, so that its button holds still under the finger.
void AddThrob(Object& store, Object& bubble) {
  const auto throb = [&bubble](Object&, float progress) {
    // The scale runs from 1 to 1.1 as Arch goes from 0 to 1. The bubble is captured by reference,
    // so it must live as long as the animator does.
    bubble.transform.scale = Vec2(1 + 0.1f * Arch(progress));
  };
  auto& animator = store.Add<Animator>();
  animator.playsAutomatically = false;
  animator.SetController(std::make_shared<AnimatorController>(
      AnimatorController{{{.name = "Scaling", .seconds = 0.9f, .loops = true, .pose = throb}}}));
}

void AddPickUp(ProducingHutView& view, Object& sign, std::string_view product) {
  // Larger than the 85 by 50 bubble drawn on it, so a tap that just misses the picture still
  // counts.
  Object& button = Box(sign, "pickUp", At(kCentre, kBubbleCentre, {116, 60}));
  view.pickUpResourcesButton = button.Add<Button>();
  Image& halo = kit::Picture(button, "ui/halo", Sized({250, 150}));
  halo.fit = Image::Fit::stretch;
  halo.object().SetActive(false);
  view.highlight = halo.object();

  const Bubble bubble = AddBubble(button, product, 85);
  bubble.text.text = "0";
  view.resourcesImage = bubble.icon;
  view.fillingCounterText = bubble.text;
  view.fillingCounterBack = bubble.back;
  // Reads the view's store, which AddStore must have set by now.
  AddThrob(*view.storeDisplay, bubble.back);
}

void AddCountdown(AutoCollectorView& view, Object& sign) {
  // Takes the same centre as the pick-up bubble, so the two would overlap if both were shown. It
  // starts hidden.
  Object& countdown = Box(sign, "countdown", At(kCentre, kBubbleCentre));
  view.timerText = AddBubble(countdown, "icons/auto", 116).text;
  view.timerObject = countdown;
  countdown.SetActive(false);
}

/// Smaller to the eye than to the finger: six of these must not outshine the huts.
void AddCollectorButton(AutoCollectorView& view, Object& holder) {
  Object& button = Box(holder, "autoCollect", Sized(Vec2(theme::kSmallestTarget + 1)));
  kit::Picture(button, "ui/round_button", Sized({44, 44}));
  kit::Picture(button, "icons/auto", At(kCentre, {0, 1}, {28, 28}));
  kit::Picture(button, "icons/video", At(kCentre, {15, -13}, {22, 22}));
  view.autoCollectButton = button.Add<CustomButton>();
  view.autoCollectButtonHolder = holder;
  // Hides the button but leaves its holder active; the view gets both.
  button.SetActive(false);
}

/// An amount beside an icon, transparent until it is sent.
struct Message {
  Object& object;
  CanvasGroup& group;
  Image& icon;
  Text& text;
};

/// It shows `drop` below the point that is moved.
Message AddMessage(Object& parent, std::string_view icon, const theme::Type& type, float drop) {
  Object& message = parent.AddChild("message");
  auto& group = message.Add<CanvasGroup>();
  group.alpha = 0;
  // The line hangs under the message object, so whatever moves the message carries the line along
  // at the same distance. A drop of 145 puts it at y = -145, and 0 puts it on the point itself.
  Object& line = Row(message, "line", 4, At(kCentre, {0, -drop})).object();
  // The icon grows with the type: size 28 gives 36.4, size 20 gives 26.
  Image& image = kit::Picture(line, icon, Sized(Vec2(1.3f * static_cast<float>(type.size))));
  Text& text = Label(line, "amount", type, {});
  text.style.minSize = 0;
  text.object().Add<ContentFitter>();
  return {message, group, image, text};
}

}  // namespace

void AddStore(ProducingHutView& view, HutName hut, Vec2 bubbleTip, Signs& signs) {
  Object& store = view.object().AddChild("store");
  store.SetActive(false);
  view.storeDisplay = store;
  Object& sign = signs.Add(store, "sign", bubbleTip, kBubbleTop);
  AddPickUp(view, sign,
            "resourceIcons/" + ObjectKeys::GetResString(ObjectKeys::GetHutsResource(hut)));

  auto& collectorView = view.object().Add<AutoCollectorView>();
  collectorView.counterObject = view.pickUpResourcesButton->object();
  AddCountdown(collectorView, sign);
  AddCollectorButton(collectorView, signs.Add(store, "collector", kCollectorPlace));

  auto& collector = view.object().Add<AutoCollectorController>();
  // The hut's object must already have its ProducingHutControl when AddStore is called.
  collector.hutControl = view.object().Get<ProducingHutControl>();
  collector.collectorView = collectorView;
  collector.hutName = hut;
}

void AddResourceMessages(Object& map, Signs& signs) {
  constexpr int kMessages = 8;
  // Above the northern stores it would be lost behind the stock bar.
  constexpr float kBelowBubble = 145;
  auto& pool = signs.Add(map, "messages", {}).Add<ResourceMessagesPool>();
  for (int i = 0; i < kMessages; ++i) {
    // Wood is only the picture it starts with: the message is given the icon as well as the text.
    // An influence message gets no icon, as its picture is already the right one.
    const Message parts =
        AddMessage(pool.object(), "resourceIcons/wood", theme::kFloating.Sized(28), kBelowBubble);
    auto& message = parts.object.Add<ResourceMessage>();
    message.canvasGroup = parts.group;
    message.messageIcon = parts.icon;
    message.messageText = parts.text;
    pool.messages.emplace_back(message);
  }
}

void AddInfluenceMessages(YarlHutView& view, Signs& signs) {
  constexpr int kMessages = 4;
  // They rise up and to the right: from the door they would cross the tutorial's arrow, which
  // points at the hall from there, and from the ridge they would reach the stock bar.
  const Vec2 belowRidge{-90, -90};
  for (int stage = 0; stage < kHutStages; ++stage) {
    // Each stage's picture needs a "top" mark, since the roof's place is worked out from it. The
    // parents are added in stage order, so a parent's index is its stage.
    const Vec2 ridge = Pictures::Get(HutPicture(HutName::yarlHut, stage))->marks.at("top");
    view.messageParents.emplace_back(signs.Add(view.object(), "roof", ridge + belowRidge));
  }
  for (int i = 0; i < kMessages; ++i) {
    // All of them start under the parent of stage 0, so the loop over the stages has to come
    // first.
    const Message parts = AddMessage(*view.messageParents.front(), "resourceIcons/influence",
                                     theme::kFloating.Sized(20), 0);
    auto& message = parts.object.Add<InfluenceMessage>();
    message.canvasGroup = parts.group;
    message.messageText = parts.text;
    view.messages.emplace_back(message);
  }
}

}  // namespace yarl
