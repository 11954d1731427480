-- The office's comprehensive property product as new business takes it: sold to clients of every
-- market segment (a new client starts as a commercial one, and the Major option of the general
-- information is never open to a user), and issued under policy numbers of its own range.
UPDATE tproduct SET market_segment_cd = NULL WHERE ref_group_cd = 'CHN001' AND product_cd = '0601';
INSERT INTO tpolrnge (ref_group_cd, branch_cd, product_cd, issue_company_cd, seq_no, range_prefix, start_policy_no,
                      end_policy_no, auto_gen_fg, current_policy_no)
VALUES ('CHN001', '', '0601', '', 1, 'PC', 1, 99999999, 'Y', 3000);

-- The demo underwriter may rate and issue it, and a broker's submission for it is waiting for
-- the demo client Great Ocean Shipping: new business on the product needs one.
INSERT INTO tproduqt (ref_group_cd, userid_cd, product_cd, user_permission_cd, autho_limit)
VALUES ('CHN001', 'DEMO', '0601', 'A', 50000000);
INSERT INTO tsubmission (submission_no, client_no, product_cd, received_dt, wip_no)
VALUES ('S26000000501', '8000004', '0601', '2026-12-01T00:00:00.000', NULL);
