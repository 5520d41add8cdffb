#include "base/CBSHeap.h"

#include "base/SSBaseString.h"

CBSHeap& CBSHeap::instance()
{
    // Never destroyed: static strings give their bodies back at exit, in any order.
    static auto* const heap = new CBSHeap;
    return *heap;
}

SSBaseString* CBSHeap::get()
{
    const std::lock_guard guard(m_lock);
    if (m_free.empty()) {
        auto block = std::make_unique<SSBaseString[]>(kBodiesPerBlock);
        for (size_t i = 0; i < kBodiesPerBlock; ++i)
            m_free.push(&block[i]);
        m_blocks.push(std::move(block));
    }
    return m_free.pop();
}

void CBSHeap::put(SSBaseString* body)
{
    const std::lock_guard guard(m_lock);
    m_free.push(body);
}
