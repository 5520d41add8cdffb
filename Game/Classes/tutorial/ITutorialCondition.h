#pragma once

#include "base/SSAutoRegistry.h"

#include <memory>
#include <string>

class TiXmlElement;

/// A condition of the tutorial script, made by its name. It reads its parameters from the attributes of the element
/// whose "cond" names it. One that does not hold yet may listen for what can change that, and then asks the runner to
/// look again; it stops listening when it holds and when it is deleted.
class ITutorialCondition {
public:
    virtual ~ITutorialCondition() = default;
    /// 1 when the condition holds, 0 when it does not.
    virtual int check(const TiXmlElement* element) = 0;
};

using TutorialConditions = SSAutoProduct<std::string, ITutorialCondition>;
using TutorialConditionPtr = std::unique_ptr<ITutorialCondition>;

/// Registers a condition class under its script name, from a static initialiser of the class's source.
// NOLINTBEGIN(bugprone-macro-parentheses): Class names a type, which cannot stand in parentheses after new
#define REGISTER_TUTORIAL_CONDITION(name, Class)                                                                       \
    static const bool kRegistered_##Class = TutorialConditions::Register(name, [] { return new Class; })
// NOLINTEND(bugprone-macro-parentheses)

/// The condition of a name, or null (logged) for a name that is not registered.
TutorialConditionPtr createTutorialCondition(const std::string& name);
/// Reads a "cond" expression from `position` on, advancing it. Operators group to the right with equal precedence;
/// a "!" negates its whole level; a "(" counts only at the start of a level. Null when nothing could be built.
TutorialConditionPtr parseTutorialCondition(const char*& position);

/// Goes along an expression's chain of operators in a loop: the reader builds "a&b&c..." as a chain of right operands,
/// and its check and its deletion follow that chain without a call per operator, so that no length of a "cond"
/// overflows the stack.
struct TutorialExpressionWalk;

/// A condition of two operands, which it owns. An operand that could not be built is missing and does not hold.
class TutCond_Two : public ITutorialCondition {
public:
    TutCond_Two(TutorialConditionPtr left, TutorialConditionPtr right)
        : m_left(std::move(left)), m_right(std::move(right))
    {}
    ~TutCond_Two() override;

protected:
    TutorialConditionPtr m_left;
    TutorialConditionPtr m_right;

private:
    friend struct TutorialExpressionWalk;
};

/// Holds when both hold; the right is not asked when the left does not.
class TutCond_And : public TutCond_Two {
public:
    using TutCond_Two::TutCond_Two;
    int check(const TiXmlElement* element) override;
};

/// Holds when either holds; the right is not asked when the left holds.
class TutCond_Or : public TutCond_Two {
public:
    using TutCond_Two::TutCond_Two;
    int check(const TiXmlElement* element) override;
};

/// Holds when its operand does not.
class TutCond_Not : public ITutorialCondition {
public:
    explicit TutCond_Not(TutorialConditionPtr operand) : m_operand(std::move(operand)) {}
    ~TutCond_Not() override;
    int check(const TiXmlElement* element) override;

private:
    friend struct TutorialExpressionWalk;
    TutorialConditionPtr m_operand;
};
