#include "ui/story/story_text.h"

namespace storytext {

QString composeStory(const StoryWords &words)
{
    // The spaces inside the quotes belong to the story: some pieces carry two
    // at the start, some none at the end, and "get to" is followed by the
    // place and a comma with no space after it.
    return QStringLiteral("One Pleasant Summer Day at your regular hangout you see the most ")
           + words.adj1 + " creature you have ever seen. " + words.sex1 + " name is "
           + words.name1 + " , and every Move " + words.sex
           + " makes just turns you on more and more. You nudge your best friend " + words.name2
           + " and say, ' Wow, that has to be the most " + words.adj1
           + " person I have ever seen'.Suddenly, " + words.sex
           + " looks in your direction and starts walking right towards you!!! " + words.sex
           + "  says,I noticed you staring at me from over there."
             "I just had to tell you, that I think you are so "
           + words.adj4 + "  and was wondering if you'd like to go to " + words.place2
           + " with me and have fun? With a stupid smile on your face you nod your head"
             " and go with "
           + words.name1 + ". When you finally get to " + words.place2 + "," + words.sex
           + " moves closer to you, and gives you the"
             " biggest kiss ever. The two of you are passionately kissing, when you feel"
             " prick on the back of your head. You open your eyes to"
             " find out it's all a dream, but there is a note left next to your bed."
             " and it said:";
}

} // namespace storytext
