/*
 * Answers the calls that the game makes to its host, and fills in the settings that would
 * otherwise come from a server. The constructor writes those settings into the game's keys, so the
 * keys must be usable before it runs. After that call() picks by method name: some calls get a
 * fixed value at once, while a video or a purchase opens a sheet and returns. The result of a
 * sheet follows later, through the SDKUtil callback that its buttons or a key set off.
 */
#include "desktop/DesktopHost.h"

#include "Classes/layer/BaseLayer.h"
#include "Classes/sdk/SDKUtil.h"
#include "Classes/utils/StoreKeys.h"
#include "Classes/utils/TimeRecorder.h"
#include "engine/storage/Document.h"
#include "engine/storage/Files.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int kCancelled = 0;
constexpr int kSheetDimming = 190;

// Each is looked up in the settings under its own name and takes its own fallback when it is
// absent, so a new number needs only a place in this list.
constexpr key::Number kRemoteNumbers[] = {
    key::levelsPerInterstitial, key::sleepSeconds,  key::flyToolLevel,      key::winCoins,
    key::hardWinCoins,          key::intimacyLevel, key::hundredLevelCoins, key::eventDays};

// Always gives a document. A file that is missing gives an empty object in silence, and one that
// does not parse gives the same after a line in the log.
Document readSettings() {
    const std::string path = files::writableFolder() + "settings.json";
    if (const auto text = files::read(path)) {
        if (auto settings = Document::parseJson(*text)) return *settings;
        logLine("%s is not a JSON object and is ignored", path.c_str());
    }
    return *Document::parseJson("{}");
}

// The game expects to be sent to the background whenever it hands the screen to its host. Here that
// never happens, and the player's next real absence must still count as one.
void keepTheScreen() {
    SDKUtil::getInstance()->adShowing = false;
}

}  // namespace

DesktopHost::DesktopHost() {
    const Document settings = readSettings();
    for (const key::Number& number : kRemoteNumbers) {
        number.set(settings.getInt(number.name, number.fallback));
    }
    key::hideSettingsOffers.set(settings.getBool(key::hideSettingsOffers.name));
    // The year followed by 1230, so 2031 gives 20311230. It is worked out at each start, so the
    // default moves on with the calendar.
    const std::string endOfThisYear = format("%d1230", TimeRecorder::getCurrentYear());
    key::eventEndDate.set(settings.getText(key::eventEndDate.name, endOfThisYear));
    key::holdLoading.set(false);
}

std::optional<HostValue> DesktopHost::call(const HostMethod& method,
                                           const std::vector<HostValue>& arguments) {
    keepTheScreen();
    const std::string_view name = method.name;
    // The kinds of answer differ: a value, monostate for a call that was taken but yields nothing
    // yet, and nullopt for a name that is not handled here.
    if (name == "showBanner") return 0;
    if (name == "isUpDate") return false;
    if (name == "hasVideo" || name == "isCMPStatus") return true;
    if (name == "showVideo") {
        showSheet("host/video_sheet.csb", SDKUtil::OnGetVideoResponse);
    } else if (name == "buyGoods") {
        // The first argument is bound now and the result is added when the sheet closes. A call
        // without arguments, or with a first one that is no int, throws here.
        showSheet("host/purchase_sheet.csb",
                  std::bind_front(SDKUtil::OnGetBuyResponse, std::get<int>(arguments.at(0))));
    } else {
        return std::nullopt;
    }
    return std::monostate{};
}

void DesktopHost::showSheet(const char* layout, std::function<void(int)> answer) {
    // One sheet at a time. The buttons remove a sheet without touching m_sheet, so this test
    // relies on the weak pointer being empty by then.
    if (m_sheet) m_sheet->remove();
    Node* sheet = stage().overlay()->add(MyUtils::touchCover(kSheetDimming));
    m_sheet = sheet;
    // Turns a result into the callback without arguments that a tap needs. Everything is captured
    // by copy, because the callbacks run long after showSheet() has returned.
    const auto closeWith = [sheet, answer](int result) {
        return [=] {
            sheet->remove();
            answer(result);
        };
    };
    Layout* panel = sheet->add(Layout::load(layout), 0, windowSize().centre());
    MyUtils::popLayer(panel);
    BaseLayer::onTap(panel->child<Button>("bg/host_complete"), closeWith(SDKUtil::kSuccess));
    BaseLayer::onTap(panel->child<Button>("bg/host_cancel"), closeWith(kCancelled));
    // The key itself is ignored. Back, the one that FrameLoop sends, therefore does the same as
    // the cancel button.
    sheet->listenToKeys([cancel = closeWith(kCancelled)](Key) { cancel(); });
}
