-- A new-business WIP of the package product on the rating screen: a warehouse in Suzhou with the
-- fire section it must have, that section's two risks and their fire cover; the machinery and
-- money sections may still be added.
INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000043', '1', 'CHN001', NULL, 0, '000000', 0, 'PAM01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', '2027-12-01T00:00:00.000', '2026-12-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000043', '1', 0, 0, '000000', 'NS', 'PAM01');
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, agg_limit_amt, premium_amt, deductible_txt)
VALUES ('W900000043', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL, NULL, NULL),
       ('W900000043', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Suzhou warehouse', 2000000, NULL, NULL, NULL),
       ('W900000043', '1', 1, 1, 0, 0, 1, 0, 0, 'S', 'Fire and Perils', NULL, NULL, NULL, NULL),
       ('W900000043', '1', 1, 1, 1, 0, 1, 1, 0, 'R', 'Buildings', 2000000, NULL, NULL, NULL),
       ('W900000043', '1', 1, 1, 1, 1, 1, 1, 1, 'C', 'Fire', 2000000, NULL, NULL, '2000'),
       ('W900000043', '1', 1, 1, 2, 0, 1, 2, 0, 'R', 'Contents', 500000, NULL, NULL, NULL),
       ('W900000043', '1', 1, 1, 2, 2, 1, 2, 1, 'C', 'Fire', 500000, NULL, NULL, '1000');
