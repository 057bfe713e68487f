#include "scenes/settlement/settlement.h"

#include "scenes/kit/kit.h"
#include "scenes/settlement/huts.h"
#include "scenes/settlement/layers.h"
#include "scenes/settlement/raid.h"
#include "scenes/settlement/scenery.h"
#include "scenes/settlement/signs.h"
#include "screens/camera/camera_zoom.h"
#include "screens/camera/custom_camera_zoom.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {
namespace {

constexpr Vec2 kMapSize{2400, 1350};
/// As close as the pictures stay sharp. The tutorial is played at this size, at which none of its
/// stops shows the edge of the map.
constexpr float kClosestView = 2.7f;
constexpr Vec2 kTutorialOpening{0, -3.5f};

/// Shows a returning player the whole map. It goes after the component that measures it.
class OpeningView : public Component {
  void OnCreate() override {
    const bool returning = SavableObject::IsTutorCompleted();
    object().Get<Camera>().orthographicSize =
        returning ? CustomCameraZoom::GetZoomSizeMax() : kClosestView;
    object().SetLocalPosition(returning ? Vec2(0) : kTutorialOpening);
  }
};

Object& AddMap(Object& root) {
  Object& map = kit::Box(root, "settlement", kit::Sized(kMapSize));
  map.transform.scale = Vec2(1 / kMapUnits);
  auto& canvas = map.Add<Canvas>();
  canvas.space = Canvas::Space::world;
  canvas.sortOrder = layers::kLand;
  map.Add<CanvasGroup>();
  kit::Picture(map, "world/ground");
  return map;
}

/// It has no group: the region map switches it off, so that drags there do not move it.
Camera& AddCamera(Object& root, Object& map) {
  Object& rig = root.AddChild("camera");
  auto& camera = rig.Add<Camera>();
  camera.background = theme::kDeepFjord;
  rig.Add<FingerTracking>();
  rig.Add<CameraZoomClass>().MinZoom_ORTOGRAPHIC = kClosestView;
  rig.Add<CustomCameraZoom>().canvasRT = map;
  rig.Add<OpeningView>();
  return camera;
}

}  // namespace

std::vector<Ref<DecorativeHutControl>> AddSettlement(Object& root, const Object& sounds) {
  Object& map = AddMap(root);
  Camera& camera = AddCamera(root, map);
  // On an object after the camera's, so that signs follow a pinch in the same frame.
  auto& signs = root.AddChild("signs").Add<Signs>();
  signs.camera = camera;

  AddScenery(map);
  auto huts = AddHuts(map, signs, sounds);
  AddRaid(map, signs);
  return huts;
}

}  // namespace yarl
