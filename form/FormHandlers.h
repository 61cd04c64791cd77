#pragma once
// The main window's handlers that every front end shares: the form's load, the run buttons, a
// set-up put into the window (opened from a file, or the defaults), the set-up to save, and the
// names offered for the files a teacher exports. Each front end calls them from its own events and
// only draws and reads (FormWindow).

#include <optional>
#include <string>
#include <string_view>

#include "control/Sim.h"
#include "core/Language.h"
#include "form/FormWindow.h"
#include "lesson/SetUp.h"

namespace vendrimar::form {

// Form_Load: "Решение", "Ms=M0" and the default method clicked, then the window's Load.
void FormLoad(FormWindow& window, Sim& sim);

// The run buttons by their command numbers: Start, Stop, Continue and the NC0 steps. All but Stop
// run the loop; their keys are layout::kRunKeys.
struct RunButtonDef {
    int command;          // Command1 "Начать", ...
    void (*press)(Sim&);  // Start, Stop, Continue, StepNC0
    bool runs;            // runs the loop, nested in a run under way
};
const RunButtonDef* RunButtonOf(int command);  // none for a button that is no run button

// The presses of the run buttons. A press that runs the loop from inside a run nests there; the
// front end is told when the outermost one has ended.
class RunPresses {
public:
    void press(FormWindow& window, Sim& sim, const RunButtonDef& button);
    bool running() const { return running_ > 0; }

private:
    int running_ = 0;
};

// A set-up put into the window as the user's typing and clicking would: the texts, the four
// methods switched on for a further method, the mode (whose "Решение" enables the methods it may
// then select), the method, the moment law and the ticks.
void ApplySetUp(FormWindow& window, const lesson::LessonSetUp& setUp);

// A set-up file's bytes, opened under the name the user knows it by: the set-up to put into the
// window, or none, its message told.
std::optional<lesson::LessonSetUp> SetUpOfBytes(FormWindow& window, std::string_view shownName,
                                                std::string_view bytes);
// A file that could not be read: its message told, with the reason, or the one a browser's own
// reason stands for.
inline constexpr Phrase kUnreadableFile{"файл не читается", "the file cannot be read"};
void TellUnreadable(FormWindow& window, std::string_view shownName, std::string_view reason = kUnreadableFile);

// The window's set-up (or one made from it) as a file's bytes; none, its message told, when it
// cannot be saved.
std::optional<std::string> SetUpToSave(FormWindow& window);
std::optional<std::string> SetUpToSave(FormWindow& window, const lesson::LessonSetUp& setUp);

// The files a teacher exports, and the name offered for each: its stem, the time and its suffix
// ("данные 2027-01-03 10-15-00.csv").
enum class Export { MechanismPicture, OscillogramPicture, Data, SetUp };
struct ExportDef {
    Export what;
    Phrase stem;
    std::string_view suffix;
};
inline constexpr ExportDef kExports[] = {
    {Export::MechanismPicture, {"механизм", "mechanism"}, ".png"},
    {Export::OscillogramPicture, {"осциллограмма", "oscillogram"}, ".png"},
    {Export::Data, {"данные", "data"}, ".csv"},
    {Export::SetUp, {"параметры", "parameters"}, ".txt"},
};
// `timestamp` as "2027-01-03 10-15-00", local time.
std::string ExportFileName(Export what, std::string_view timestamp);

}  // namespace vendrimar::form
