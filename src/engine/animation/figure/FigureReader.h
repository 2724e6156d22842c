#pragma once

#include "engine/animation/figure/Figure.h"
#include "engine/animation/figure/FigureSource.h"

namespace korvel {

/// Puts a figure together. What is wrong is reported as a content error and left out.
Figure ReadFigure(const BakedRig& drawing, FigureSource& source);

}  // namespace korvel
