#include "form/FormHandlers.h"

#include <variant>

#include "control/Load.h"
#include "control/RunSolver.h"
#include "control/Start.h"
#include "lesson/SetUpFile.h"
#include "models/Methods.h"

namespace vendrimar::form {

using enum OptionButton;

void FormLoad(FormWindow& window, Sim& sim) {
    window.clickOption(Option2);
    window.clickOption(Option5);
    window.clickOption(MethodRow(kDefaultMethod).option);
    Load(sim);
}

namespace {

constexpr RunButtonDef kRunButtons[] = {
    {1, [](Sim& sim) { Start(sim); }, true},
    {2, [](Sim& sim) { Stop(sim); }, false},
    {3, [](Sim& sim) { Continue(sim); }, true},
    {10, [](Sim& sim) { StepNC0(sim); }, true},
};

}  // namespace

const RunButtonDef* RunButtonOf(int command) {
    for (const RunButtonDef& b : kRunButtons)
        if (b.command == command) return &b;
    return nullptr;
}

void RunPresses::press(FormWindow& window, Sim& sim, const RunButtonDef& button) {
    if (!button.runs) return button.press(sim);
    ++running_;
    window.runBeginning();
    button.press(sim);
    --running_;
    if (running_ > 0 || sim.runDepth > 0) return;  // an outer run is still on the stack
    window.runEnded();
}

void ApplySetUp(FormWindow& window, const lesson::LessonSetUp& s) {
    for (std::size_t i = 0; i < kParameters.size(); ++i) window.typeText(kParameters[i].box, s.text[i]);
    // a further method switches the four methods on, so that its option can be selected
    if (lesson::needsAllMethods(s.method) && !window.allMethods()) window.switchAllMethods(true);
    // the mode first: "Решение" enables the Lagrange option that the method may then select
    window.clickOption(s.mode == lesson::Mode::Test ? Option1 : Option2);
    window.clickOption(MethodRow(s.method).option);
    window.clickOption(s.moment == lesson::Moment::Sine ? Option4 : Option5);
    for (std::size_t i = 0; i < s.plotted.size(); ++i) window.setTicked(lesson::plotBox(i), s.plotted[i]);
    window.setTicked(CheckBox::Check21, s.limit270);
}

std::optional<lesson::LessonSetUp> SetUpOfBytes(FormWindow& window, std::string_view shownName,
                                                std::string_view bytes) {
    const auto parsed = lesson::ParseSetUpFile(bytes);
    if (const auto* bad = std::get_if<lesson::SetUpFileError>(&parsed)) {
        window.tell(lesson::SetUpErrorMessage(shownName, *bad));
        return std::nullopt;
    }
    return std::get<lesson::LessonSetUp>(parsed);
}

void TellUnreadable(FormWindow& window, std::string_view shownName, std::string_view reason) {
    window.tell(lesson::SetUpErrorMessage(shownName, {0, std::string(reason)}));
}

std::optional<std::string> SetUpToSave(FormWindow& window) {
    return SetUpToSave(window, lesson::ReadSetUp(window.windowOps()));
}

std::optional<std::string> SetUpToSave(FormWindow& window, const lesson::LessonSetUp& setUp) {
    if (auto reason = lesson::UnsavableReason(setUp)) {
        window.tell(std::string(Phrase{"Параметры не сохранены: ", "The parameters were not saved: "}) + *reason);
        return std::nullopt;
    }
    return lesson::FormatSetUpFile(setUp);
}

std::string ExportFileName(Export what, std::string_view timestamp) {
    for (const ExportDef& d : kExports)
        if (d.what == what) return std::string(d.stem) + ' ' + std::string(timestamp) + std::string(d.suffix);
    return std::string(timestamp);
}

}  // namespace vendrimar::form
