#pragma once

#include "ui/platform/dialogs.h"
#include "ui/platform/refocus.h"

class QWidget;

// The summer love story wizard: an opening message, seven questions, then a
// new story window shown modal over owner. A missing answer, or a pronoun
// other than exactly "he" or "she", ends in the interrupted message, whose
// Retry starts over from the opening message. Returns when the story window
// has been closed or the interrupted message was answered with Cancel.
void startstory(platform::Dialogs &dialogs, QWidget *owner, const platform::Refocus &refocus);
