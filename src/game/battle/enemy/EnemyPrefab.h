#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/core/levels/EnemyType.h"

namespace korvel {

struct DictionaryEnemy {
    void Fields(FieldVisitor& field);

    EnemyType typeEnemy = EnemyType::enemy1;
    Template prefab;
    Template prefabMiniboss;
    Picture icon;
};

/// The catalogue of enemy kinds: the tree `enemies/catalogue`. A kind's first row counts.
class EnemyPrefab : public Component {
public:
    void Fields(FieldVisitor& field) override { field("listEnemy", listEnemy); }
    std::string Problem() const override;

    /// Empty for a kind that is not listed. One without a mini-boss gives its usual template.
    Template GetEnemy(EnemyType typeEnemy, bool isMiniboss) const;
    /// A kind that is not listed gets the first row's.
    Picture GetIconEnemy(EnemyType typeEnemy) const;

    std::vector<DictionaryEnemy> listEnemy;

private:
    const DictionaryEnemy* Find(EnemyType typeEnemy) const;
};

}  // namespace korvel
