#pragma once

class Node;
class RateDialogTitle;
class SecondRateDialog;

/// The prompts that may follow a match: the review dialog, and the enjoyment question with its feedback form.
SecondRateDialog& BuildReviewDialogs(Node& canvas);

RateDialogTitle& BuildTitleReviewDialog(Node& canvas);
