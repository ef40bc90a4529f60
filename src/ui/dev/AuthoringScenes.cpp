#include "ui/dev/AuthoringScenes.h"

#include <array>

#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "engine/scene/Engine.h"
#include "ui/dev/Parts.h"
#include "ui/shell/ScreenRegistry.h"
#include "ui/shell/Shell.h"

namespace pellow {
namespace {

/// Clear of the game's own scenes.
constexpr int FirstSceneNumber = 100;

/// Answers the body of a page whose back arrow leads to Home. It keeps clear of the banner, which every scene after
/// Home shows.
Node& scenePage(Component& scene, std::string title) {
    const auto goHome = [] { engine().loadScene(GameScenes::Home); };
    ScreensManager::instance().setBackHandler({scene, goHome});
    const kit::Page page = kit::page(scene.node(), std::move(title), kit::BannerHeight);
    kit::backButton(page, "OnBtnBack", goHome);
    return page.body;
}

/// A column over the page whose well takes the height that the buttons beneath it leave, and answers the well.
Node& displayAndButtons(Node& body, Node*& buttons) {
    Node& column = kit::areaColumn(body);
    Node& display = kit::grow(kit::well(column).node());
    buttons = &kit::column(column);
    return display;
}

/// Builds one of every screen on a page beside the canvas, without opening any, and lists what it built.
class PrefabBuilder : public Component {
    static constexpr Vec2 Aside{1600, 0};

    void onCreate() override {
        // A list of names, not a log: it reads at the size of the other pages' lists.
        const dev::Console console =
            dev::console(scenePage(*this, "Screen Gallery"), TextPane::Markup::Plain, kit::TextSize::Small);
        summary_ = &kit::label(console.controls);
        built_ = &console.output;
    }

    void onStart() override {
        // Hidden, because a dialog's backdrop reaches far beyond its screen.
        Node& main = engine().canvas().addChild("Test").setSize(Viewport::ReferenceSize).setHidden(true);
        main.setPosition(Aside);
        std::vector<std::string> names;
        for (const ScreenRegistryRow& row : ScreenRegistry::instance().rows()) {
            if (auto screen = row.obj ? row.obj() : nullptr) {
                names.emplace_back(screenName(row.type));
                main.addChild(names.back()).stretch().setPosition(Aside).attach(std::move(screen));
            }
        }
        summary_->setText(fmt::format("{} screens built", main.childCount()));
        built_->setText(join(names, "\n"));
    }

    Text* summary_ = nullptr;
    TextPane* built_ = nullptr;
};

/// Counts the taps on its button.
class Test : public Component {
    void onCreate() override {
        Node* buttons = nullptr;
        Node& display = displayAndButtons(scenePage(*this, "Counter"), buttons);
        Text& text = kit::label(display, "0", kit::TextSize::Hero);
        text.node().stretch();
        kit::button(*buttons, "onBtnCount", "Add 1", kit::Green,
                    [this, &text] { text.setText(std::to_string(++count_)); });
    }

    int count_ = 0;
};

/// The attempts, counted from 0, in which the quiz draws a number.
struct GetMaxProbabilityNumber {
    int minProbability = 0;
    int maxProbability = 4;
};

/// An unfinished multiplication quiz: it asks one question, and its answer buttons do nothing.
class AdBreak_Test : public Component {
public:
    static void OnCorrectAnswer() { logError("Answer is Corrent"); }
    static void OnWrongAnswer() { logError("Answer is Wrong"); }

private:
    static constexpr int MaxAttempts = 5;
    static constexpr int Num2 = 19;

    void onCreate() override {
        Node* answers = nullptr;
        Node& display = displayAndButtons(scenePage(*this, "Quiz"), answers);
        Node& question = kit::row(display, kit::RowHeight);
        number1_ = &kit::word(question, "", kit::TextSize::Hero);
        kit::word(question, "×", kit::TextSize::Hero);
        number2_ = &kit::word(question, "", kit::TextSize::Hero);
        for (kit::ExButton*& answer : answer_) {
            answer = &kit::button(*answers, "OnAnswerButtonClick", "", kit::Blue, {});
        }
    }

    void onStart() override {
        const int num1 = lastNumber_ = drawNumber();
        number1_->setText(std::to_string(num1));
        number2_->setText(std::to_string(Num2));
        if (isBlank(anyAnswer())) {
            anyAnswer().setText(std::to_string(num1 * Num2));
        }
        for (kit::ExButton* answer : answer_) {
            if (isBlank(*answer)) {
                answer->setText(std::to_string(gameRandom().range(30, 200)));
            }
        }
    }

    /// A digit; most likely not the last one.
    int drawNumber() const {
        int randomNumber = lastNumber_;
        for (int attempt = 0; attempt < MaxAttempts && randomNumber == lastNumber_; ++attempt) {
            if (attempt >= maxProbabilityNumber_.minProbability && attempt <= maxProbabilityNumber_.maxProbability) {
                randomNumber = gameRandom().range(0, 10);
            }
        }
        return randomNumber;
    }

    kit::ExButton& anyAnswer() const { return *answer_[gameRandom().range(0, static_cast<int>(answer_.size()))]; }
    static bool isBlank(const kit::ExButton& answer) { return answer.label().text().empty(); }

    GetMaxProbabilityNumber maxProbabilityNumber_;
    int lastNumber_ = 0;
    Text* number1_ = nullptr;
    Text* number2_ = nullptr;
    std::array<kit::ExButton*, 3> answer_{};
};

}  // namespace

void addAuthoringScenes(ScreenRegistry& registry) {
    registry.addScene(FirstSceneNumber, "PrefabBuilder", [](Node& scene) { scene.add<PrefabBuilder>(); });
    registry.addScene(FirstSceneNumber + 1, "Test", [](Node& scene) { scene.add<Test>(); });
    registry.addScene(FirstSceneNumber + 2, "AdBreak_Test", [](Node& scene) { scene.add<AdBreak_Test>(); });
}

}  // namespace pellow
