#include "app/shared_state.h"

namespace kst {

bool fnGlobalsCreate(SharedState& st, const std::string& programFolder) {
    st.prefs = PreferenceSlots{};
    bool fits = fnSetPrefField(st.prefs, pref::ProgramFolder, pref::ProgramFolderW, programFolder);
    fnSetPrefField(st.prefs, pref::SettingsFile, pref::SettingsFileW, "DATA\\CFG.DAT");
    fnGlobalsFree(st);
    return fits;
}

void fnGlobalsFree(SharedState& st) {
    st.GameCatalogue.clear();
    st.CardTable.clear();
    st.StockPiles.clear();
    st.FoundationPiles.clear();
    st.TableauPiles.clear();
    st.ReservePiles.clear();
    for (auto* group : {&st.PileBackup, &st.UndoStacks, &st.RedoStacks})
        for (auto& list : *group)
            list.clear();
}

} // namespace kst
