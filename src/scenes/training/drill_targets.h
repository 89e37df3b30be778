#pragma once

class TrainingCheck;

/// Gives the checker what the drill needs: the templates of its targets, or its rally counter.
void EquipDrill(TrainingCheck& check);
