#pragma once

#include "base/SSStack.h"

#include <memory>
#include <mutex>

class SSBaseString;

/// The pool of string bodies. It grows a block at a time and never shrinks. Safe on any thread.
class CBSHeap {
public:
    static CBSHeap& instance();

    SSBaseString* get();
    void put(SSBaseString* body);

private:
    static constexpr size_t kBodiesPerBlock = 2048;

    SSStack<std::unique_ptr<SSBaseString[]>> m_blocks;
    SSStack<SSBaseString*> m_free;
    std::mutex m_lock;
};
