#pragma once
// What the statistics search asks of a natal chart, in one of three modes: bodies in
// chosen houses, bodies in chosen signs, or chosen aspects between pairs of bodies. The
// criteria of all three modes are kept; the search tests those of the current mode.
#include <vector>

class CChartDocument;

struct StatisticAspect {
    int first = -1;   // the lower body of the pair
    int second = -1;
    int aspect = -1;  // 0 Konjunktion .. 10 Biquintil
};

class StatisticCriteria {
public:
    enum Mode { kHouse = 0, kSign = 1, kAspect = 2 };
    static constexpr int kBodies = 16;
    // The house list shows the bodies Sonne .. Glückspunkt: Aszendent and Medium Coeli
    // stand on their own cusps.
    static constexpr int kHouseBodies = 14;
    static constexpr int kMaxAspects = 200;

    int GetMode() const { return m_nMode; }
    void SetMode(int mode);

    // House 1..12 of a body, 0 for none; a house outside 1..12 clears the body.
    int GetHouse(int body) const;
    void SetHouse(int body, int house);
    // Sign 0 (Widder) .. 11 of a body, -1 for none.
    int GetSign(int body) const;
    void SetSign(int body, int sign);
    // The aspect of the pair (in either order) replaces the pair's criterion; false when
    // the pair or aspect is no such thing, or the list is full.
    bool SetAspect(int bodyA, int bodyB, int aspect);
    void ClearAspect(int bodyA, int bodyB);
    // The aspect of the pair; -1 for none.
    int GetAspect(int bodyA, int bodyB) const;
    const std::vector<StatisticAspect>& Aspects() const { return m_aspects; }

    // The current mode's criteria.
    void Clear();
    bool HasCriterion() const;
    // The current mode's criteria as the computed chart has them: every body's house or
    // sign, or every aspect of its aspect list.
    void LoadFromChart(const CChartDocument& doc);
    // Whether the computed chart meets every criterion of the current mode; false without
    // any criterion.
    bool Matches(const CChartDocument& doc) const;

private:
    static bool IsBody(int body) { return body >= 0 && body < kBodies; }
    bool MatchesHouses(const CChartDocument& doc) const;
    bool MatchesSigns(const CChartDocument& doc) const;
    bool MatchesAspects(const CChartDocument& doc) const;

    int m_nMode = kSign;
    int m_nHouse[kBodies] = {};
    int m_nSign[kBodies] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::vector<StatisticAspect> m_aspects;
};
