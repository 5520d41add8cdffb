/*
 * Loads the client-wide settings in its constructor and answers look-ups on them. Scale getters
 * ask the table hooks at each call whether to use the pad's values. Look-ups of texts, qualities,
 * rank images and animation speeds return a substitute for an unknown key, whereas the effect draw
 * gives null when there are no effects.
 */
#include "config/settings/CClientGlobalConfig.h"

#include "base/Logging.h"
#include "config/TableHooks.h"
#include "config/text/TextConfigManager.h"

#include <cstdlib>

namespace {
constexpr int kEffectDrawRange = 100;
}

CClientGlobalConfig::CClientGlobalConfig()
{
    loadUICommonIconCfg();
    loadMessgboxConfig();
    init();
}

const TextInfo& CClientGlobalConfig::getUICommonIconTextInfo(int id) const
{
    if (const UICommonIcon* icon = getUICommonIcon(id)) {
        return TextConfigManager::singleton()->getConfig(icon->tid);
    }
    LOG_WARNING("warning: UICommonIcon \"%d\" is lost.", id);
    // Static, because a reference to it is returned; all missing ids share this one object.
    static TextInfo placeholder;
    placeholder.text = "null UICommonIconTextInfo";
    return placeholder;
}

float CClientGlobalConfig::getMainUIStartScal() const
{
    return tableHooks().onPad() ? config_pad_start_scal : config_start_scal;
}

float CClientGlobalConfig::getMainCityUIMax() const
{
    return tableHooks().onPad() ? for_pad_city_max : for_city_max;
}

float CClientGlobalConfig::getMainCityUIMin() const
{
    return tableHooks().onPad() ? for_pad_city_min : for_city_min;
}

const MainUIEffect* CClientGlobalConfig::getNowEffect() const
{
    if (m_mainEffects.empty()) {
        return nullptr;
    }
    // Takes the first effect whose key is above a draw from 0 to 99, so keys act as running
    // totals. With keys 30 and 100, draws 0 to 29 pick the first effect and 30 to 99 the second. A
    // draw that no key exceeds falls back to the first.
    const auto drawn = m_mainEffects.upper_bound(std::rand() % kEffectDrawRange);
    return &(drawn != m_mainEffects.end() ? drawn : m_mainEffects.begin())->second;
}

const QualityInfo& CClientGlobalConfig::getQualityInfo(int quality) const
{
    // An unknown quality takes the lowest one in the table.
    if (!m_qualities.empty() && !m_qualities.contains(quality)) {
        return m_qualities.begin()->second;
    }
    return findRowOrEmpty(m_qualities, quality);
}

std::string CClientGlobalConfig::getRankBackgroundImage(int rank) const
{
    // An unknown rank takes the image of the highest rank number, for instance one beyond the end
    // of the list.
    if (!m_rankBackgrounds.empty() && !m_rankBackgrounds.contains(rank)) {
        return m_rankBackgrounds.rbegin()->second;
    }
    return findValue(m_rankBackgrounds, rank);
}

const VideoAnimSpeed& CClientGlobalConfig::getFirstAnimSpeed() const
{
    static const VideoAnimSpeed normalSpeed;
    return m_animSpeeds.empty() ? normalSpeed : m_animSpeeds.front();
}

const VideoAnimSpeed& CClientGlobalConfig::getNextAnimSpeed(float speed) const
{
    // Writing step + 1 on the left keeps an empty list from wrapping the unsigned size below zero.
    for (size_t step = 0; step + 1 < m_animSpeeds.size(); ++step) {
        // The match is exact, so pass a speed taken from this table. With speeds 1, 2 and 4,
        // passing 2 gives 4, while 4 or an unlisted speed starts again at 1.
        if (m_animSpeeds[step].Speed == speed) {
            return m_animSpeeds[step + 1];
        }
    }
    return getFirstAnimSpeed();
}
