#include "ui/LessonTools.h"

#include <QBuffer>
#include <QClipboard>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <sstream>
#include <variant>

#include "layout/Commands.h"
#include "lesson/ComparisonView.h"
#include "lesson/DataTable.h"
#include "lesson/Files.h"
#include "lesson/SetUpFile.h"
#include "core/Language.h"
#include "form/FormHandlers.h"
#include "ui/CompareWindow.h"
#include "ui/ExperimentPanels.h"
#include "ui/Form1.h"
#include "ui/Form1Menu.h"
#include "ui/Form1Window.h"
#include "ui/PictureBox.h"
#include "ui/QtSketchPainter.h"
#include "ui/QtWindowOps.h"
#include "ui/Relabel.h"
#include "ui/TraceLegendOverlay.h"

namespace vendrimar::ui {
namespace {

// the file dialogs' filters and titles, the messages of a file not written
constexpr Phrase kPngFilter{"Изображения PNG (*.png)", "PNG images (*.png)"};
constexpr Phrase kCsvFilter{"Таблицы CSV (*.csv)", "CSV tables (*.csv)"};
constexpr Phrase kSetUpFilter{"Параметры Vendrimar (*.txt);;Все файлы (*)", "Vendrimar parameters (*.txt);;All files (*)"};
constexpr Phrase kSavePictureTitle{"Сохранить изображение", "Save picture"};
constexpr Phrase kSaveDataTitle{"Сохранить данные", "Save data"};
constexpr Phrase kSaveSetUpTitle{"Сохранить параметры", "Save parameters"};
constexpr Phrase kOpenSetUpTitle{"Открыть параметры", "Open parameters"};
constexpr Phrase kFileNotSaved{"Файл не сохранён:\n«%1»\n%2", "The file was not saved:\n“%1”\n%2"};
constexpr Phrase kPngNotWritten{"Изображение не сохранено: не удалось записать PNG", "The picture was not saved: the PNG could not be written"};

QString U8(const Phrase& p) { return QString::fromUtf8(p.data(), static_cast<qsizetype>(p.size())); }

QString now() { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")); }

QString folder(QStandardPaths::StandardLocation where) {
    const QString path = QStandardPaths::writableLocation(where);
    return !path.isEmpty() && QDir(path).exists() ? path : QDir::homePath();
}

QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString suggestedPath(QStandardPaths::StandardLocation where, form::Export what) {
    return QDir(folder(where)).filePath(fromStd(form::ExportFileName(what, now().toStdString())));
}

}  // namespace

LessonTools::LessonTools(Form1& form) : QObject(&form), form_(form), recording_(form.windowOps()) {
    form_.sim().updates = &recording_;
    // "Очистить графики": the recording, like the pictures, goes on from the next update
    connect(form_.controls().Command[5], &QPushButton::clicked, this, [this] { recording_.clear(); });
    buildPictureMenu(Picture::MechanismView);
    buildPictureMenu(Picture::Oscillogram);
    // the free area's menu after its submenu of paces, which the window puts there itself
    addEntries(form_.contextMenu(), layout::Menu::Window);
}

void LessonTools::addEntries(QMenu* menu, layout::Menu which) {
    using layout::Command;
    for (const layout::CommandDef& d : layout::kCommands) {
        if (d.menu != which || d.command == Command::PaceMenu) continue;
        if (d.command == Command::Separator) {
            menu->addSeparator();
            continue;
        }
        const QString caption = fromStd(std::string(d.caption));
        if (d.command == Command::AllMethods) {  // a switch of the window, no command of its own
            allMethods_ = new QAction(caption, this);
            allMethods_->setCheckable(true);
            allMethods_->setToolTip(fromStd(std::string(d.tip)));
            allMethods_->setProperty(kCommandProperty, static_cast<int>(d.command));
            connect(allMethods_, &QAction::toggled, this, [this](bool on) { form_.setAllMethods(on); });
            menu->addAction(allMethods_);
            actions_.push_back(allMethods_);
            continue;
        }
        QAction* action = addCommand(caption, QKeySequence::fromString(fromStd(std::string(d.keys))), run(d.command));
        action->setProperty(kCommandProperty, static_cast<int>(d.command));
        if (!d.tip.empty()) action->setToolTip(fromStd(std::string(d.tip)));
        if (layout::ChoosesLanguage(d.command)) {
            // ticked at the language shown, whoever chose it
            const Language language = layout::LanguageOfCommand(d.command);
            connect(menu, &QMenu::aboutToShow, action, [action, language] { action->setChecked(CurrentLanguage() == language); });
        }
        if (d.command == Command::Legend) {
            // the legend of the traces' colours and scales: off as the window opens
            legend_ = new TraceLegendOverlay(form_.controls(), pictureBox(Picture::Oscillogram),
                                             [this] { return traceEnds(); });
            legendAction_ = action;
        }
        action->setCheckable(d.tick != layout::Tick::None);
        menu->addAction(action);
    }
}

std::function<void()> LessonTools::run(layout::Command command) {
    using enum layout::Command;
    switch (command) {
        case CopyPicture1: return [this] { copyPicture(Picture::MechanismView); };
        case SavePicture1: return [this] { savePicture(Picture::MechanismView); };
        case CopyPicture2: return [this] { copyPicture(Picture::Oscillogram); };
        case SavePicture2: return [this] { savePicture(Picture::Oscillogram); };
        case Legend: return [this] { legend_->setVisible(legendAction_->isChecked()); };
        case CopyData: return [this] { copyData(); };
        case SaveData: return [this] { saveData(); };
        case SaveSetUp: return [this] { saveSetUp(); };
        case OpenSetUp: return [this] { openSetUp(); };
        case Defaults: return [this] { restoreDefaults(); };
        case LanguageRussian:
        case LanguageEnglish: return [this, command] { setLanguage(layout::LanguageOfCommand(command)); };
        case Compare: return [this] { openComparison(); };
        default: return [] {};
    }
}

// A command of the main window: its shortcut works wherever the focus is in the window, and the
// menus that list it show the shortcut.
QAction* LessonTools::addCommand(const QString& text, const QKeySequence& keys, std::function<void()> run) {
    auto* action = new QAction(text, this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    form_.addAction(action);
    actions_.push_back(action);
    return action;
}

void LessonTools::setLanguage(Language language) {
    const Language before = CurrentLanguage();
    SetCurrentLanguage(language);
    relabelForm1(form_, before);
    if (languageChosen_) languageChosen_(language);
}

void LessonTools::buildPictureMenu(Picture picture) {
    const bool mechanism = picture == Picture::MechanismView;
    PictureBox* box = pictureBox(picture);
    auto* menu = new QMenu(&form_);
    addEntries(menu, mechanism ? layout::Menu::Mechanism : layout::Menu::Oscillogram);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, menu,
            [box, menu](const QPoint& at) { menu->popup(box->mapToGlobal(at)); });
    (mechanism ? mechanismMenu_ : oscillogramMenu_) = menu;
}

PictureBox* LessonTools::pictureBox(Picture picture) const {
    return picture == Picture::MechanismView ? form_.controls().Picture1 : form_.controls().Picture2;
}

QMenu* LessonTools::pictureMenu(Picture picture) const {
    return picture == Picture::MechanismView ? mechanismMenu_ : oscillogramMenu_;
}

QAction* LessonTools::action(const QString& text) const {
    for (QAction* a : actions_)
        if (a->text() == text) return a;
    return nullptr;
}

// The file dialog (in Russian by Qt's own translation): a name typed without its suffix gets the one
// of the name offered.
QString LessonTools::choose(Dialog dialog, const QString& title, const QString& suggested, const QString& filter) {
    if (chooser_) return chooser_(dialog, title, suggested, filter);
    QFileDialog box(&form_, title, suggested, filter);
    const bool save = dialog == Dialog::Save;
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save) box.setDefaultSuffix(QFileInfo(suggested).suffix());
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
    return box.selectedFiles().constFirst();
}

void LessonTools::tell(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    form_.windowOps().msgBox({utf8.constData(), static_cast<std::size_t>(utf8.size())}, kTitle);
}

// The whole file or nothing, as --output writes it: a failed write leaves the old file as it was.
bool LessonTools::writeFile(const QString& path, const lesson::Producer& produce) {
    const QByteArray name = QFile::encodeName(path);
    const auto failure = lesson::WriteOutputFile(std::string(name.constData(), static_cast<std::size_t>(name.size())), produce);
    if (!failure) return true;
    tell(U8(kFileNotSaved).arg(QDir::toNativeSeparators(path), fromStd(*failure)));
    return false;
}

bool LessonTools::writeFile(const QString& path, const QByteArray& bytes) {
    return writeFile(path, [&](std::ostream& out) { out.write(bytes.constData(), bytes.size()); });
}

// exactly the picture's pixels, as the window shows them
void LessonTools::copyPicture(Picture picture) { QGuiApplication::clipboard()->setImage(shownImage(picture)); }

// The picture's pixels, with the oscillogram's legend over them where the window shows it.
QImage LessonTools::shownImage(Picture picture) const {
    QImage image = pictureBox(picture)->image();
    if (picture == Picture::Oscillogram && legend_ && legend_->isVisible()) return legend_->withLegend(image);
    return image;
}

// Where the traces plotted since the last Start or "Очистить графики" end: none before the first update.
std::vector<TraceEnd> LessonTools::traceEnds() const {
    if (recording_.size() == 0) return {};
    const QImage& image = form_.controls().Picture2->image();
    return TraceEnds(form_.sim().s, [this](CheckBox c) { return form_.controls().check(c)->isChecked(); },
                     form_.controls().option(OptionButton::Option1)->isChecked(), image.width(), image.height());
}

// The picture as it is saved: the oscillogram inside a margin with its axis numbers.
QImage LessonTools::savedImage(Picture picture) const {
    const QImage shown = shownImage(picture);
    if (picture != Picture::Oscillogram) return shown;
    QImage image(ChartImageWidth(shown.width()), ChartImageHeight(shown.height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.drawImage(kChartMargin.left, kChartMargin.top, shown);
    QFont font = QGuiApplication::font();  // the legend's font
    font.setPixelSize(kSketchTextPixels);
    p.setFont(font);
    QtSketchPainter painter(p);
    const QString timeScale = form_.controls().text(TimeScaleBox())->text();
    drawChartAxisNumbers(painter, shown.width(), shown.height(), timeScale.toStdString());
    return image;
}

void LessonTools::savePicture(Picture picture) {
    const QImage image = savedImage(picture);  // the pixels at the moment of the command
    const form::Export what =
        picture == Picture::MechanismView ? form::Export::MechanismPicture : form::Export::OscillogramPicture;
    const QString path = choose(Dialog::Save, U8(kSavePictureTitle),
                                suggestedPath(QStandardPaths::PicturesLocation, what), U8(kPngFilter));
    if (path.isEmpty()) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        tell(U8(kPngNotWritten));
        return;
    }
    writeFile(path, png);
}

void LessonTools::copyData() {
    std::ostringstream tsv;
    lesson::WriteTsv(tsv, recording_);
    QGuiApplication::clipboard()->setText(fromStd(tsv.str()));
}

void LessonTools::saveData() {
    const QString path = choose(Dialog::Save, U8(kSaveDataTitle),
                                suggestedPath(QStandardPaths::DocumentsLocation, form::Export::Data), U8(kCsvFilter));
    if (path.isEmpty()) return;
    writeFile(path, [this](std::ostream& out) { lesson::WriteCsv(out, recording_); });
}

void LessonTools::saveSetUp() { saveSetUp(lesson::ReadSetUp(form_.windowOps())); }

void LessonTools::saveSetUp(const lesson::LessonSetUp& setUp) {
    Form1Window window(form_);
    const std::optional<std::string> bytes = form::SetUpToSave(window, setUp);
    if (!bytes) return;
    const QString path = choose(Dialog::Save, U8(kSaveSetUpTitle),
                                suggestedPath(QStandardPaths::DocumentsLocation, form::Export::SetUp), U8(kSetUpFilter));
    if (path.isEmpty()) return;
    writeFile(path, QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())));
}

void LessonTools::openSetUp() {
    const QString path =
        choose(Dialog::Open, U8(kOpenSetUpTitle), folder(QStandardPaths::DocumentsLocation), U8(kSetUpFilter));
    if (!path.isEmpty()) openSetUpFile(path);
}

bool LessonTools::openSetUpFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    return openSetUpFile(std::string(name.constData(), static_cast<std::size_t>(name.size())));
}

// Only a regular file or a pipe is read, and never waits long (see lesson/Files.h).
bool LessonTools::openSetUpFile(const std::string& path) {
    const QByteArray name =
        QDir::toNativeSeparators(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())))).toUtf8();
    const std::string_view shownName(name.constData(), static_cast<std::size_t>(name.size()));
    Form1Window window(form_);
    const lesson::FileBytes file = lesson::ReadInputFile(path);
    if (file.failure) {
        form::TellUnreadable(window, shownName, *file.failure);
        return false;
    }
    const std::optional<lesson::LessonSetUp> setUp = form::SetUpOfBytes(window, shownName, file.bytes);
    if (!setUp) return false;
    applySetUp(*setUp);
    return true;
}

void LessonTools::setAllMethods(bool on) { allMethods_->setChecked(on); }

void LessonTools::restoreDefaults() { applySetUp(lesson::DefaultSetUp()); }

void LessonTools::applySetUp(const lesson::LessonSetUp& s) {
    Form1Window window(form_);
    form::ApplySetUp(window, s);
    if (lesson::HasChoices(s)) {
        choices_ = lesson::ChoicesOf(s);
        if (compare_) compare_->setChoices(*choices_);
    }
}

CompareWindow& LessonTools::openComparison() {
    if (!compare_) {
        compare_ = new CompareWindow([this] { return lesson::ReadSetUp(form_.windowOps()); }, &form_);
        compare_->setSetUpSaver([this](const lesson::CompareChoices& choices) {
            lesson::LessonSetUp setUp = lesson::ReadSetUp(form_.windowOps());
            lesson::PutChoices(choices, setUp);
            saveSetUp(setUp);
        });
        if (choices_) compare_->setChoices(*choices_);
        // the experiments, made of the same runs, as further tabs
        const auto setUp = [this] { return lesson::ReadSetUp(form_.windowOps()); };
        compare_->addPanel(new ConvergencePanel(setUp, compare_), QString::fromUtf8(std::string(lesson::experiment_texts::kConvergenceTab).c_str()));
        compare_->addPanel(new SweepPanel(setUp, compare_), QString::fromUtf8(std::string(lesson::experiment_texts::kSweepTab).c_str()));
    }
    compare_->show();
    compare_->raise();
    compare_->activateWindow();
    return *compare_;
}

}  // namespace vendrimar::ui
