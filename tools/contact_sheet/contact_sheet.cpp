// Contact sheets of the scene objects: every member of the rooms at each of its
// rest frames, drawn in the real game on the real art, one sheet per view and one
// for the inspection panel. For each rest frame the flags that lead there are set
// and the member's view is shown with its close-up open, so each member picks the
// frame itself, as it does in play.
//
//   build/oe_contact_sheet                 # writes docs/contact/*.png in the source tree
//   build/oe_contact_sheet /tmp/sheets     # or somewhere else
#include <cairo.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/product.h"
#include "game/game.h"
#include "game/objects/members.h"
#include "game/shell/main_timeline.h"
#include "game/state/my_var.h"
#include "runtime/art_library.h"
#include "runtime/clip_registry.h"
#include "runtime/driver.h"
#include "runtime/recording_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/runtime.h"
#include "runtime/save_store.h"
#include "tools/contact_sheet/member_places.h"

namespace {

using game::MemberRow;
using game::MyVar;

constexpr double kThumbScale = 0.4;
constexpr int kColumns = 4;
constexpr int kCaption = 22;

struct Shot {
    std::string caption;
    std::string file;
};

// Owns one running game and draws its stage to files. Member order matters: the context takes the
// store, and the runtime is built over the registry and the devices, so those are declared first
// and destroyed after it. Call startGame() before placeMembers() or show(), which work on the main
// timeline it starts.
class Sheets {
public:
    explicit Sheets(const rt::ArtLibrary& art)
        : store_(game::kSaveStoreName, tempDir().string()),
          context_{store_},
          renderer_(art, app::kProduct.stage.width, app::kProduct.stage.height) {
        game::registerClips(registry_, context_);
        runtime_ = std::make_unique<rt::Runtime>(art, registry_, devices_.platform(), app::kProduct.stage);
        driver_ = std::make_unique<rt::Driver>(*runtime_);
    }

    void startGame() {
        runtime_->start(game::kMainTimeline);
        // About 12433 ms in all: 4000 + 8333 + 100. The time must pass before the taps below,
        // which go through the play button and then the next one.
        runtime_->advance(4000 + 250 * 1000.0 / 30 + 100);  // the intro
        for (const char* line : {"tap play_btn", "tap next_btn", "settle"}) driver_->execute(line);
    }

    std::map<std::string, MemberPlace> placeMembers() { return findMemberPlaces(*root(), *runtime_); }
    void show(const MemberPlace& at) { showPlace(*root(), *runtime_, at); }

    std::string shoot(const std::string& file) {
        renderer_.savePng(runtime_->stage(), file);
        return file;
    }

    game::Ads* root() { return dynamic_cast<game::Ads*>(runtime_->stage().mainTimeline()); }

private:
    // Emptied on each run, so that the store does not open on a save left by an earlier one.
    // Static because it is called while store_, the first member, is still being built.
    static std::filesystem::path tempDir() {
        auto dir = std::filesystem::temp_directory_path() / "oe-contact-sheet";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

    rt::SaveStore store_;
    game::GameContext context_;
    rt::ClipRegistry registry_;
    rt::RecordingPlatform devices_;
    rt::Renderer renderer_;
    std::unique_ptr<rt::Runtime> runtime_;
    std::unique_ptr<rt::Driver> driver_;
};

/// Sets the flags that take the member to rest frame `rest`; false when the state there plays on instead.
bool setFlagsFor(const MemberRow& row, int rest) {
    // Without the reset, flags set for the previous rest frame would carry over and could take the
    // member past `rest`.
    MyVar::reset_fun();
    const game::Progress* landing = nullptr;
    for (const game::Progress& p : row.progress) {
        int frame = p.go.targetFrame();
        // Steps that lead past `rest` stay unset. With targets 2, 3 and 4 and a `rest` of 3, the
        // flags for 2 and 3 are set and the one for 4 is not; for a `rest` of 1 none is set.
        if (frame < 2 || frame > rest) continue;
        *p.flag = true;
        if (!landing) landing = &p;
    }
    // The first matching step in table order decides. When no step matched, nothing can play on
    // and the frame is accepted.
    return !landing || landing->go.kind == game::Next::Kind::Stop;
}

void writeSheet(const std::string& file, const std::vector<Shot>& shots) {
    const int thumbW = static_cast<int>(app::kProduct.stage.width * kThumbScale);
    const int thumbH = static_cast<int>(app::kProduct.stage.height * kThumbScale);
    // Rounds up, so that a last row that is not full still gets its space: 5 shots give (5 + 3) /
    // 4 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + kColumns - 1) / kColumns;
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, kColumns * thumbW, rows * (thumbH + kCaption));
    cairo_t* cr = cairo_create(sheet);
    // A new RGB24 surface starts out black; painting it white also covers the cells a short last
    // row leaves empty.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 14);
    for (size_t i = 0; i < shots.size(); ++i) {
        double x = static_cast<double>(i % kColumns) * thumbW;
        double y = static_cast<double>(i / kColumns) * (thumbH + kCaption);
        cairo_surface_t* shot = cairo_image_surface_create_from_png(shots[i].file.c_str());
        // Save and restore confine the move and the scale to this picture. Without them each shot
        // would be shrunk again, and its caption with it.
        cairo_save(cr);
        cairo_translate(cr, x, y + kCaption);
        cairo_scale(cr, kThumbScale, kThumbScale);
        cairo_set_source_surface(cr, shot, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(shot);
        cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
        // The text's baseline: 16 pixels below the cell's top, 6 above the thumbnail.
        cairo_move_to(cr, x + 4, y + kCaption - 6);
        cairo_show_text(cr, shots[i].caption.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, file.c_str());
    cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : std::filesystem::path(OE_SOURCE_DIR) / "docs" / "contact";
    std::filesystem::create_directories(out);
    std::filesystem::path shots = std::filesystem::temp_directory_path() / "oe-contact-shots";
    std::filesystem::remove_all(shots);
    std::filesystem::create_directories(shots);
    try {
        rt::ArtLibrary art = rt::ArtLibrary::load(OE_ART_DIR);
        Sheets game(art);
        game.startGame();
        std::map<std::string, MemberPlace> places = game.placeMembers();
        std::map<std::string, std::vector<Shot>> sheets;
        for (const MemberRow& row : game::memberTable()) {
            auto found = places.find(row.className);
            if (found == places.end()) {
                std::cout << row.className << ": not placed in any view or panel frame\n";
                continue;
            }
            for (const game::Rest& r : row.rests) {
                // The flags come before show(), because a member picks its frame when its view is
                // entered.
                if (!setFlagsFor(row, r.at.number)) continue;
                MemberPlace at = placeForRest(row, r.at.number, found->second);
                game.show(at);
                std::string name = std::string(row.className) + "_" + std::to_string(r.at.number);
                std::string caption = name + (r.at.label ? std::string(" ") + r.at.label : "");
                // Members in the panel have "main" as their view, so grouping by view alone would
                // mix them into that view's sheet.
                sheets[at.panelFrame ? "inspection" : at.view].push_back({caption, game.shoot((shots / (name + ".png")).string())});
            }
        }
        for (const auto& [group, list] : sheets) {
            writeSheet((out / (group + ".png")).string(), list);
            std::cout << (out / (group + ".png")).string() << ": " << list.size() << " rest frames\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "contact sheet: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
