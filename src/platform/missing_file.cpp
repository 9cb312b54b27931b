#include "platform/missing_file.h"

#include "platform/file_system.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

void stop(UiServices& ui, const std::string& text) {
    ui.showStop(text, "Error");
    ui.terminate(kExitMissingFile);
}

bool checkOrStop(UiServices& ui, const std::string& path, const std::string& text) {
    if (fnFileExists(path)) return true;
    stop(ui, text);
    return false;
}

std::string imagesFileText(const std::string& path) {
    return "Cannot find images file:\r" + fnOutsideText(path) +
           "\rSome program components cannot be shown correctly.\r"
           "Copy the file into the directory that above is specified\r"
           "or reinstall the program.";
}

std::string damagedImagesFileText(const std::string& path) {
    return "The images file is damaged:\r" + fnOutsideText(path) +
           "\rSome program components cannot be shown correctly.\r"
           "Copy the file again into the directory that above is specified\r"
           "or reinstall the program.";
}

} // namespace

bool fnCheckFile(UiServices& ui, const std::string& path) {
    return checkOrStop(ui, path,
                       "Cannot find file:\r" + fnOutsideText(path) +
                           "\rCopy the file into the directory that above is specified\r"
                           "or reinstall the program.");
}

bool fnCheckImagesFile(UiServices& ui, const std::string& path) {
    return checkOrStop(ui, path, imagesFileText(path));
}

void fnStopForDamagedImagesFile(UiServices& ui, const std::string& path) {
    stop(ui, damagedImagesFileText(path));
}

} // namespace kst
