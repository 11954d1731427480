-- Referrals: the office's manager among its underwriters, and a new-business WIP ready to issue
-- (as W900000036) whose commission exception waits for approval; its reinsurance referral was
-- sent to the manager and approved.
INSERT INTO tuserid (ref_group_cd, userid_cd, password_exp_date, user_suspend_fg, branch_cd, user_type_cd, manager_cd, manager_type_cd, user_nm)
VALUES ('CHN001', 'MGRWANG', '2099-12-31T00:00:00.000', 'N', '001', 'UW', '01', '1', 'Wang Fang');
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000281', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2026-12-15T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', 'Y', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd, rating_result_fg)
VALUES ('001', 'W900000281', '1', 0, 0, '000000', 'NS', 'PRP01', 'Y');
INSERT INTO tpolstatw (wip_no, wip_iteration_no, trans_type_cd, pol_status_cd, status_dt, userid_cd)
VALUES ('W900000281', '1', 'NS', 'ACCEPT', '2026-12-15T10:00:00.000', 'DEMO');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000281', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, 8000, NULL),
       ('W900000281', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Tianjin warehouse', 600000, 600000, 8000, NULL),
       ('W900000281', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, 8000, NULL),
       ('W900000281', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, 8000, NULL),
       ('W900000281', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 600000, NULL, 8000, '5000');
-- Its rating marked every coverage rated.
UPDATE twrkgrid SET rated_fg = 'Y' WHERE wip_no IN ('W900000281') AND level_cd = 'C';
INSERT INTO ttrigref (wip_no, wip_iteration_no, policy_iss_off_cd, trigger_cd, referral_reason, default_value,
                      changed_value, sent_to_userid, sent_dt, approved_fg, approved_dt)
VALUES ('W900000281', '1', '001', '01COMEXC', 'Commission above the product''s default', '15', '20', NULL, NULL, 'N', NULL),
       ('W900000281', '1', '001', 'RI_LIMIT', 'Sum insured above the treaty limit', NULL, NULL, 'MGRWANG',
        '2026-12-14T09:30:00.000', 'Y', '2026-12-14T11:00:00.000');
