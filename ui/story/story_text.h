#pragma once

#include <QString>

namespace storytext {

// The answers that go into the story. nameur, the user's own name, is not
// here: it stands only in the Starring line, never in the story itself.
struct StoryWords
{
    QString name1; // the crush's name
    QString adj1;  // an adjective for the crush's looks
    QString sex;   // the crush's pronoun, "he" or "she"
    QString name2; // the best friend's name
    QString adj4;  // an adjective for the user's looks
    QString place2; // the favourite place, possibly empty
    QString sex1;  // the possessive, "His" or "Her"
};

// Joins the fixed pieces of the story and the answers, in order, with
// nothing between them. Every answer goes in exactly as given.
QString composeStory(const StoryWords &words);

} // namespace storytext
