// The options dialog "Customize": six tabs of appearance and play options. It loads its values
// from the settings when it opens; OK writes them to the settings file and record; Apply shows
// the appearance on the table without saving; Cancel (or closing) after Apply puts the table back.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "app/options_values.h"
#include "drawing/picture_lookup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kst {

struct SharedState;
class C_TBitmapAnimated;
class CardTypePicker;

// What the dialog needs of the main window.
struct OptionsHost {
    PictureLookup picture;                  // a bitmap of the card-image library
    std::function<QCursor(int id)> pointer; // a table pointer by id (10 to 15)
    bool highColour = true;                 // the display shows more than 256 colours
    // Loads the pictures for the appearance in the settings record and redraws the table.
    // customPath: the player's own background to paint meanwhile; null: the saved one.
    std::function<void(const std::string* customPath)> redrawTable;
    // After OK: the shadow, the toolbars, the time and score panels and the table's pointer.
    std::function<void(const OptionsValues&)> applyWindowOptions;
    // Opens the dialog that clears statistics and scores over the given window; empty: the
    // button stays disabled.
    std::function<void(QWidget* parent)> clearValues;
};

class TfrmCustomize final : public QDialog {
    Q_OBJECT
  public:
    TfrmCustomize(SharedState& st, OptionsHost host, QWidget* parent = nullptr);
    ~TfrmCustomize() override;

    // The values as the controls show them now.
    const OptionsValues& values() const { return v; }
    // Picks a picture file to add as a customised background ("" when cancelled); the folder to
    // start in is handed in. Tests set their own.
    std::function<QString(const QString& folder)> choosePicture;

    // Operations of the tabs.
    void fnShowCardTypeSample(bool scroll);
    void fnBuildCustomizedBackgroundsTree();
    void fnPreviewBackground();
    void fnEnableColourControls(int code);
    void fnFillColour(QImage& picture, int colour);
    void fnShowEffectPreview(int page);
    void fnEnableSoundControls(bool enabled);
    void fnUpdateSoundButtons();
    void addCustomizedBackground();
    void deleteCustomizedBackground();
    void selectBackgroundCode(int code);
    void selectCardType(int type);
    void pickPointer();
    void editAdvanced();
    void apply();

    // Controls
    QTabWidget* notebook = nullptr;
    QPushButton *btnOK = nullptr, *btnCancel = nullptr, *btnApply = nullptr, *btnHelp = nullptr;
    // General
    QCheckBox *chkLargeButtons = nullptr, *chkFlatButtons = nullptr, *chkShowTime = nullptr,
              *chkShowScore = nullptr, *chkShowToolTips = nullptr, *chkVertScrollBar = nullptr,
              *chkPilesSize = nullptr, *chkRightFoundations = nullptr, *chkRightTableaus = nullptr,
              *chkDoubleFoundations = nullptr, *chkDoubleTableaus = nullptr;
    QPushButton *btnPointers = nullptr, *btnAdvanced = nullptr, *btnClearValues = nullptr;
    // Cards
    CardTypePicker* cardTypes = nullptr;
    QScrollArea* cardScroll = nullptr;
    QLabel* sampleArea = nullptr;
    QCheckBox* chkRandomCards = nullptr;
    // Decks
    QTreeWidget* trvCardBack = nullptr;
    QGroupBox* grpDeck = nullptr;
    QLabel* deckPreview = nullptr;
    QCheckBox* chkRandomDecks = nullptr;
    // Backgrounds
    QTreeWidget* trvBackGround = nullptr;
    QGroupBox* grpBackground = nullptr;
    QLabel* backgroundPreview = nullptr;
    QPushButton *btnColors = nullptr, *btnAddBackground = nullptr;
    QCheckBox *chkFade = nullptr, *chkRandomBackgrounds = nullptr;
    QMenu* backgroundMenu = nullptr;
    // Animations
    QSlider* speed = nullptr;
    QCheckBox *chkAutomaticFaceUp = nullptr, *chkRedealAnimation = nullptr,
              *chkDealAnimation = nullptr, *chkWinningAnimation = nullptr, *chkShadowed = nullptr,
              *chkIrregularPiles = nullptr, *chkAnimated = nullptr;
    QStackedWidget* effects = nullptr;
    QLabel *imgShadowed = nullptr, *imgPiles = nullptr;
    C_TBitmapAnimated *animatedNo = nullptr, *animatedYes = nullptr;
    // Sounds
    QCheckBox* chkDisableSounds = nullptr;
    QListWidget* lstSounds = nullptr;
    QPushButton *btnEnableSound = nullptr, *btnDisableSound = nullptr;
    QToolButton *btnPlaySound = nullptr, *btnStopSound = nullptr;

    // The pictures the previews show, as last drawn.
    QImage backgroundImage, deckImage, sampleImage;

  protected:
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* buildGeneralTab();
    QWidget* buildCardsTab();
    QWidget* buildDecksTab();
    QWidget* buildBackgroundsTab();
    QWidget* buildAnimationsTab();
    QWidget* buildSoundsTab();
    void loadControls();
    void readControls();
    void selectInitialBackground();
    void syncFolderIcons();
    void makeCardSamples();
    void refreshSampleBackgrounds(bool full);
    void previewDeckBack();
    void showDeckPreview();
    void backgroundSelected();
    void tabChanged(int index);
    void chooseColour();
    void fadeClicked();
    void okClicked();
    void appearanceStep();
    void setSoundItem(int index, bool on);
    bool soundItemOn(int index) const;
    QTreeWidgetItem* findBackground(const std::function<bool(QTreeWidgetItem*)>& match) const;
    int selectedBackgroundCode(bool* any = nullptr) const;
    QSize sampleSize() const;

    SharedState& st;
    OptionsHost host;
    OptionsValues v;
    OptionsValues opened; // the values as the controls showed them when the dialog opened
    AppearanceSnapshot saved;
    bool restoreOnClose = true;
    bool okRunning = false;
    bool samplesMade = false;
    std::array<QImage, 6> thumbnails;
    std::array<std::array<QImage, 6>, 6> samples;
    QImage soundIcon;
    QImage deckBack; // the back last previewed
    QString lastPictureFolder;
};

// The main window's side of the dialog, and the command that opens it over the table.
class TfrmMain;
OptionsHost fnOptionsHost(TfrmMain& main);
void fnRunOptionsDialog(TfrmMain& main);

} // namespace kst
