/*
 * Turns a packaged JSON list of games into a page of cards that lead to each game's store link.
 * The page reads the list as it is built, moves every record into a card of its own, and shows a
 * placeholder if no card came of it. A card lays itself out when it is created. A tap on Install
 * is reported to both analytics and attribution before the link opens.
 */
#include "ui/ads/MoreGamesScreen.h"

#include <cmath>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Record.h"
#include "model/Globals.h"
#include "platform/Analytics.h"
#include "platform/Sharing.h"
#include "services/AppManager.h"
#include "ui/kit/Kit.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

struct MoreGamesStruct {
    std::string gameIcon;  ///< The name of a packaged picture.
    std::string name;
    std::string description;
    float rating = 0;
    std::string downloads;
    std::string playStoreLink;
    std::string appStoreLink;
    std::string evt;  ///< The game's name in analytics events.

    // The strings are the JSON keys of config/moreGames.json, so a key renamed there has to be
    // renamed here too.
    void fields(Fields& field) {
        field("gameIcon", gameIcon);
        field("name", name);
        field("description", description);
        field("rating", rating);
        field("downloads", downloads);
        field("playStoreLink", playStoreLink);
        field("appStoreLink", appStoreLink);
        field("evt", evt);
    }
};

// A file that cannot be read counts as "[]" and gives an empty list without a log entry. Malformed
// JSON is logged and gives an empty list as well, so the page opens either way.
std::vector<MoreGamesStruct> gamesData() {
    try {
        return fromJsonText<std::vector<MoreGamesStruct>>(
            readFile(packageDir() / "config/moreGames.json").value_or("[]"));
    } catch (const JsonError& error) {
        logError("The list of games cannot be read: {}", error.what());
        return {};
    }
}

/// One game's card.
class MoreGamesItem : public Component {
public:
    explicit MoreGamesItem(MoreGamesStruct game) : game_(std::move(game)) {}

private:
    void onCreate() override {
        constexpr float Padding = 36;
        constexpr float IconSize = 200;
        // 36 + 200 + 36 = 272, which starts the texts one padding to the right of the icon.
        constexpr float TextLeft = Padding + IconSize + Padding;
        Node& card = node().setHeight(380);
        kit::picture(card, game_.gameIcon, IconSize).node().place(Anchor::TopLeft, {Padding, -Padding});
        // The name keeps to the top of a card that has grown, and the description takes the height between.
        Node& texts = card.addChild("Texts").stretch({.left = TextLeft, .top = Padding, .right = Padding});
        kit::label(texts, game_.name, kit::TextSize::Heading, kit::TextColor, Align::MiddleLeft).node().dockTop(74);
        // These offsets are measured inside Texts, which already begins 36 below the card's top.
        // So 120 - 36 = 84 starts the description 10 below the name, which is 74 high, and the 150
        // at the bottom leaves room for the rating and the button.
        kit::label(texts, game_.description, kit::TextSize::Small, kit::QuietText, Align::UpperLeft)
            .setWrap(true)
            .node()
            .stretch({.top = 120 - Padding, .bottom = 150});
        buildRating(kit::row(card, 60, 8, Anchor::Left).place(Anchor::BottomLeft, {Padding, 54}, {600, 60}));
        kit::button(card, "onBtnInstallClick", "Install", kit::Green, [this] { onBtnInstallClick(); })
            .setTextSize(kit::TextSize::Body)
            .node()
            .place(Anchor::BottomRight, {-Padding, kit::Gap}, {270, kit::Target});
    }

    // One star, filled by the fraction of the rating: a whole rating leaves it empty.
    void buildRating(Node& row) const {
        constexpr float StarSize = 48;
        Node& slot = kit::picture(row, "star_empty", StarSize).node();
        // A rating of 4.6 leaves about 0.6, so that much of this star covers the empty one beneath
        // it.
        kit::picture(slot, "star", StarSize).setFillAmount(std::fmod(game_.rating, 1.0F));
        kit::spacer(row, 4);
        kit::word(row, numberText(game_.rating), kit::TextSize::Small);
        kit::word(row, "(" + game_.downloads + ")", kit::TextSize::Small, kit::QuietText);
    }

    void onBtnInstallClick() const {
        MusicController::playClickEffects();
        const UserProfilePtr profile = globals().userProfile;
        AppManager::instance().logAnalyticsEvents("click_" + game_.evt, false);
        platform::attribution().sendEvent(
            "MoreGames", {{"userId", profile->userId}, {"Country", profile->country}, {"Game", game_.evt}});
        platform::sharing().openUrl(game_.playStoreLink);
    }

    MoreGamesStruct game_;
};

}  // namespace

void MoreGamesScreen::build() {
    const kit::Page page = kit::page(node(), "More games");
    kit::backButton(page, "OnBtnBack", [this] { OnBtnBack(); });
    Node& containerParent = kit::pageColumn(page.body);
    // The temporary list lives until the loop ends, so its records can be moved out, and each card
    // then owns its own.
    for (MoreGamesStruct& game : gamesData()) {
        kit::roomy(kit::card(containerParent).node().add<MoreGamesItem>(std::move(game)).node());
    }
    // Reached whether the file was unreadable, malformed or simply listed no games.
    if (containerParent.childCount() == 0) {
        kit::emptyState(page.body, "sports_esports", "More games are on their way.");
    }
}

void MoreGamesScreen::OnBtnBack() {
    MusicController::playClickEffects();
    // The callback is taken out of onPop_ before it runs, so it is spent once even if it leads
    // back to this screen.
    guarded("the games list's callback", std::exchange(onPop_, {}));
    close();
}

}  // namespace pellow
