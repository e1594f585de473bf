// Which questions a running macro's preset answer (gAutoDialogAnswer) may answer: what the macro itself
// asked for, never the operator's own work.
#pragma once

#include "resource_names.h"
#include "session/macro_state.h"

#include <algorithm>
#include <iterator>

// The question asked before a settings set takes the place of settings the operator changed ('DLOG' 414 of
// resources/shell/save_questions.rdef), its items numbered as those of the script's question.
constexpr SInt16 kSettingsSaveQuestion = 414;

// The questions about the operator's own work, their settings and their files: whether to save, keep or
// let go the settings, the script, the queue or the macro editor's text, whether a save may write over the
// script's file as another program left it or over what came in of it as '?' or only in part, and whether
// Revert throws the script's changes away. Only the operator answers them, whoever wrote the macro or the
// link that brought them up: each waits in its dialog for the operator.
inline constexpr SInt16 kOperatorsOwnQuestions[] = {
    kSettingsSaveQuestion,  kTextSaveQuestion,      kQueueSaveQuestion,
    kMacroSaveQuestion,     kChangedOnDiskQuestion, kRemovedOnDiskQuestion,
    kReplaceUnheldQuestion, kReplacePartQuestion,   kRevertQuestion,
};

inline bool IsOperatorsOwnQuestion(SInt16 dialogID) {
    return std::find(std::begin(kOperatorsOwnQuestions), std::end(kOperatorsOwnQuestions), dialogID) !=
           std::end(kOperatorsOwnQuestions);
}

// The item a running macro's preset answer gives the question of dialog `dialogID`: gAutoDialogAnswer, or
// 0 (the question is asked) when it is one of the operator's own.
inline SInt16 PresetAnswerFor(SInt16 dialogID) {
    return IsOperatorsOwnQuestion(dialogID) ? SInt16(0) : gAutoDialogAnswer;
}
