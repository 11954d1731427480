-- Demo quote history: the new-business WIP in work was quoted once at iteration 1 and the quote
-- undone, so it goes on in iteration 1.
INSERT INTO tquotehis (wip_no, wip_iteration_no, policy_iss_off_cd, remarks_txt, quote_dt, premium_amt, userid_cd, undo_fg)
VALUES ('W900000010', '1', '001', 'First indication sent to the broker', '2026-11-20T10:15:00.000', 18500, 'DEMO', 'Y');
