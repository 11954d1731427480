-- A new-business WIP of the property product with a business interruption section: the worksheet
-- of a Suzhou factory, its Material Damage with Buildings and their Fire and Lightning (whose
-- coverage extension the worksheet wrote blank), and its Gross Profit, whose indemnity period and
-- BI value are not entered yet.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000033', '1', 'CHN001', NULL, 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000033', '1', 0, 0, '000000', 'NS', 'PRP01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000033', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000033', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou factory', 2000000, 6000000, NULL, NULL),
       ('W900000033', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Material Damage', NULL, NULL, NULL, NULL),
       ('W900000033', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', NULL, NULL, NULL, NULL),
       ('W900000033', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire and Lightning', 1500000, NULL, NULL, '5000'),
       ('W900000033', '1', 1, 2, 0, 0, 2, 0, 0, 'S', 'Business Interruption', NULL, NULL, NULL, NULL),
       ('W900000033', '1', 1, 2, 2, 0, 2, 1, 0, 'R', 'Gross Profit', 500000, NULL, NULL, NULL),
       ('W900000033', '1', 1, 2, 2, 2, 2, 1, 1, 'C', 'Loss of Gross Profit', 500000, NULL, NULL, NULL);
INSERT INTO tpprptyw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                      sect_cd, sect_no, risk_cd, risk_no, cov_cd, cov_no, app_mode, ref_group_cd)
VALUES ('W900000033', '1', '001', 0, '000000', 0, 1, 2, 2, 1, 2, 0, 0, 'NS', 'CHN001');
INSERT INTO tcovextnw (wip_no, wip_iter_no, policy_iss_off_cd, certificate_no, renewal_cert_no, endorsement_no, loc_no,
                       sect_no, risk_no, cov_no, app_mode)
VALUES ('W900000033', '1', '001', 0, '000000', 0, 1, 1, 1, 1, 'NS');
