/*
 * Holds what Dear ImGui needs between frames and translates its draw lists into SDL geometry. Font
 * and Image only record a request: sizes are baked at the start of the next NewFrame, and pictures
 * are decoded when Paint first meets them. Texture ids are pointers to sheets, which TextureOf
 * turns into real textures on demand.
 */
#include "platform/sdl/gui/imgui_session.h"

#include <algorithm>
#include <bit>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"
#include "platform/sdl/drawing/fonts.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_memory.h"

namespace yarl {
namespace {

std::string ReadFont() {
  if (auto file = Resources::File("fonts/body.ttf", kMostFontBytes)) return std::move(*file);
  throw std::runtime_error("the font of the debug pages is missing");
}

void SetStyle(ImGuiStyle& style) {
  style.WindowPadding = {0, 0};
  style.WindowBorderSize = 0;
  style.ScrollbarSize = 24;
  style.ScrollbarRounding = 0;
  // The same colour as kPanel in debug_gui.cpp, so that windows and boxes match; change both
  // together.
  style.Colors[ImGuiCol_WindowBg] = ImColor(16, 22, 29, 230);
  style.Colors[ImGuiCol_TitleBg] = ImColor(34, 52, 72);
  style.Colors[ImGuiCol_Button] = ImColor(48, 72, 99);
  style.Colors[ImGuiCol_ButtonActive] = ImColor(66, 128, 196);
}

Surface FontPixels() {
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // The surface borrows the atlas's memory and copies nothing, so it must be gone before the atlas
  // is cleared. A row of 512 pixels takes 2048 bytes.
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, 4 * width,
                                             SDL_PIXELFORMAT_RGBA32),
          &SDL_FreeSurface};
}

Surface ImagePixels(const std::string& resource) {
  return DecodePicture(
      resource,
      Resources::Text(resource, {.bytes = kMostPictureFileBytes, .entries = 0}).value_or(""));
}

}  // namespace

// The font file is a member ahead of the context, so it is read before a context exists and
// outlives the atlas that points into it.
ImGuiSession::ImGuiSession(Vec2 screen)
    : screen_(screen),
      fontFile_(ReadFont()),
      context_(ImGui::CreateContext(), &ImGui::DestroyContext) {
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = {screen.x, screen.y};
  io.DeltaTime = ToSeconds(kTicksPerFrame);
  SetStyle(ImGui::GetStyle());
}

void ImGuiSession::NewFrame(Vec2 pointer, bool down) {
  // Baking has to come before ImGui::NewFrame, which locks the atlas until the frame ends.
  if (std::ranges::any_of(fonts_, [](const auto& entry) { return !entry.second; })) BakeFonts();
  ImGui::GetIO().MousePos = {pointer.x, pointer.y};
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = down;
  ImGui::NewFrame();
}

ImFont* ImGuiSession::Font(int size) {
  ImFont* font = fonts_[size];
  return font ? font : ImGui::GetIO().Fonts->Fonts.front();
}

ImTextureID ImGuiSession::Image(std::string_view resource) {
  // A map's nodes never move, so the pointer stays good as an id while other images are added.
  Sheet& sheet = images_[std::string(resource)];
  sheet.resource = resource;
  return &sheet;
}

void ImGuiSession::Paint(SDL_Renderer& renderer) {
  glm::ivec2 output;
  SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
  const Rect place = SdlDisplay::Letterbox(screen_, output);
  const ImDrawData& frame = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
    Paint(*list, renderer, place.origin, place.size / screen_);
  }
  // Otherwise the last command's clip would cut whatever is drawn next.
  SDL_RenderSetClipRect(&renderer, nullptr);
}

void ImGuiSession::BakeFonts() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  ImFontConfig config;
  config.OversampleH = 1;
  config.PixelSnapH = true;
  // The atlas would otherwise free memory that belongs to the string.
  config.FontDataOwnedByAtlas = false;
  // Clearing destroys every font, so all sizes are added again and pointers from earlier frames
  // are void.
  atlas.Clear();
  for (auto& [size, font] : fonts_) {
    font = atlas.AddFontFromMemoryTTF(fontFile_.data(), static_cast<int>(fontFile_.size()),
                                      static_cast<float>(size), &config,
                                      atlas.GetGlyphRangesCyrillic());
  }
  atlas.Build();
  atlas.SetTexID(&fontSheet_);
  // The old texture shows the old atlas; dropping it makes TextureOf upload the new one.
  fontSheet_.texture.reset();
}

SDL_Texture* ImGuiSession::TextureOf(Sheet& sheet, SDL_Renderer& renderer) {
  // If no texture can be made the sheet stays empty, Paint skips the command, and the next use
  // tries again.
  if (!sheet.texture) {
    const Surface pixels = sheet.resource.empty() ? FontPixels() : ImagePixels(sheet.resource);
    sheet.texture.reset(SDL_CreateTextureFromSurface(&renderer, pixels.get()));
    SDL_SetTextureScaleMode(sheet.texture.get(), SDL_ScaleModeLinear);
  }
  return sheet.texture.get();
}

void ImGuiSession::Paint(const ImDrawList& list, SDL_Renderer& renderer, Vec2 offset, Vec2 scale) {
  std::vector<SDL_Vertex> vertices;
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    const Vec2 at = offset + Vec2(vertex.pos.x, vertex.pos.y) * scale;
    vertices.push_back(
        {{at.x, at.y}, std::bit_cast<SDL_Color>(vertex.col), {vertex.uv.x, vertex.uv.y}});
  }
  // Dear ImGui's indices are 16 bits wide by default, and SDL_RenderGeometry is given ints here.
  const std::vector<int> indices(list.IdxBuffer.begin(), list.IdxBuffer.end());

  for (const ImDrawCmd& command : list.CmdBuffer) {
    SDL_Texture* texture = TextureOf(*static_cast<Sheet*>(command.TextureId), renderer);
    const glm::ivec2 min = offset + Vec2(command.ClipRect.x, command.ClipRect.y) * scale;
    const glm::ivec2 max = offset + Vec2(command.ClipRect.z, command.ClipRect.w) * scale;
    const SDL_Rect clip{min.x, min.y, max.x - min.x, max.y - min.y};
    if (!texture || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(&renderer, &clip);
    // Indices count from the start of the list's vertices. That holds while the context does not
    // announce support for vertex offsets.
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data() + command.IdxOffset, static_cast<int>(command.ElemCount));
  }
}

}  // namespace yarl
