#pragma once

namespace engine {

/// From now on a program that ends because memory ran out (an allocation refused, or a thread whose stack could not
/// be had, as under a low limit of address space) says so in one line, with the thread and the innermost function of
/// its own that asked, before it aborts as before; any other exception that nothing caught is named with its text.
/// `program` names it in that line, such as "the game". Only the first call has an effect.
void reportRunningOutOfMemory(const char* program);

} // namespace engine
