#pragma once

#include "base/SSAutoRegistry.h"

#include <string>

class TiXmlElement;

/// A step of the tutorial script, named by its "func". One object serves every step of that name.
class ITutorialFunction {
public:
    virtual ~ITutorialFunction() = default;
    /// Starts the step that the element describes.
    virtual void execute(const TiXmlElement* element) = 0;
    /// Drops whatever the step set up, when the runner removes it.
    virtual void clear() = 0;
    /// Asked on every advance while the step is on top: 0 when it has finished, anything else while it is busy.
    virtual int next() { return 0; }
    /// The guide that ran this step as one of its children has gone on without waiting for its end (it looked again
    /// at what the player sees, or its task is done): what would still go on from the step is dropped.
    virtual void leave() {}
};

using TutorialFunctions = SSAutoObject<std::string, ITutorialFunction>;

/// Registers one static object of a step class under its script name.
#define REGISTER_TUTORIAL_FUNCTION(name, Class)                                                                        \
    static Class s_##Class;                                                                                            \
    static const bool kRegistered_##Class = TutorialFunctions::Register(name, &s_##Class)
